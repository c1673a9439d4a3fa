#pragma once
// The constants in which the three programs differ. A shared routine reads what it needs
// from the Series of the program it serves; a difference between programs is a field here,
// never a copy of the routine.
#include <cstdint>
#include <string>
#include <vector>

namespace tavo::shell {

// The prompt at the foot of the welcome, help and advice pages, the same in every program.
inline const std::string kContinuePrompt = "Press 'Enter' to continue  or 'Esc' to go to the Configuration Menu...";

struct Series {
    std::string programName;      // "QDWPC": what the user types to start it
    std::string radioType;        // "QDW"
    std::string programVersion;   // "3.01"
    int channelCount = 0;
    int gridColumns = 0;          // cell = grid column x channelCount + channel
    std::string baseFileName;     // the start-up file without ".CFG"
    int imageSize = 0;            // bytes of the radio's memory image
    int listerCapacity = 0;       // entries of the directory list file
    int fileListCapacity = 0;     // names in the file picker

    // Where '/' writes the port text.
    int comPortTextRow = 25, comPortTextColumn = 57;
    // VKN and GZ wait half a delay unit after each received byte.
    bool pauseAfterReceivedByte = false;

    // File menu: the texts in which the programs' pages differ.
    std::string fileMenuEditLine;       // the E line of the menu page
    std::string fileMenuLastLine;       // the last line, with the "?" the cursor waits behind
    std::string importRecallLine;       // first line of the I page
    std::string refusedNameBackLine;    // after " The file '...' is an invalid file name."
    std::string huntBackPrompt;         // the memo hunt's last prompt
    bool huntBackPromptEndsLine = true;
    // welcome pages
    std::string welcomeTitle;                    // row 2 of the welcome box, before the version
    std::vector<std::string> welcomeText;        // from row 4: what the program works with and does
    std::string startupFileSentence;             // closes the welcome text
    std::vector<std::string> equipmentItems;     // the program's own items after "A." and "B."
    std::vector<std::string> instructionSteps;   // between the heading and the keyboard note
    std::string keypadKeysJoin;                  // between "2, 4, 6" and "and 8 keys."
    bool blankLineAfterKeyboardNote = false;
    std::string pageUpLine;                      // row 24 of the instruction page
    std::string startupFileLine;                 // Name/Serial screen: which file is then skipped

    // Help pages: how many of them, from the first, hide the cursor while they wait.
    int helpPagesHidingCursor = 0;

    // Key wait of the configuration screen: whether the time of the idle work is noted again
    // when the work is done and when a key is handed back, or only when the work starts.
    bool idleTimeRenewedAfterWork = true;
    // VKN and GZ: the presence text behind "com" and the port digit at row 24, column 54, the
    // unit's name, then the words for a unit that answered the poll and for one that did not.
    std::string presenceUnitText, presenceDetectedText, presenceNotDetectedText;

    // Line input: whether a Tab as the first key comes back as Enter, and whether erasing a
    // character with Backspace makes the cursor visible again.
    bool firstKeyTabReturnsEnter = false;
    bool backspaceShowsCursor = false;

    // Binary configuration file.
    int binaryReadLimit = 0;                  // bytes the loader reads from the start of a file
    bool fileHoldsSerialNumber = false;       // the loader takes the Serial # from "[MEMO2]"
    std::vector<int> capacityMarkBytes;       // image bytes cleared after reading and before writing
    bool guardBeforeClearingScreen = false;   // the load asks before it clears the screen
    bool lineEndBeforeFileNotice = false;     // a line end just before "Reading" and "Writing"
    bool clearScreenAfterPack = false;
    bool clearScreenBeforeOffer = false;
    bool clearScreenBeforeWriting = false;
    std::vector<int> saveOpenErrorsThatEnd;   // errors of the open that end the save
    bool endedOpenClearsFileName = false;
    std::vector<int> saveWriteErrorsClearingFileName;
    std::vector<std::string> saveOfferLines;  // the last one is written without a line end

    // ASCII export: the errors of its open that end it, and whether a failed export leaves no
    // file in use.
    std::vector<int> asciiExportOpenErrorsThatEnd;
    bool asciiExportFailureClearsFileName = false;

    // Unsaved-changes guard: its page, the last line the prompt without a line end.
    std::vector<std::string> discardPageLines;

    // Error trap.
    std::string trapClosingLine;
    bool trapClosingLineEnded = true;
    std::string printerPowerLine;
    std::string printerKeyLines[2];
    bool trapTakesSerialErrors = false;       // 57 and 69 go to the status line, else they stop
    bool serialErrorHidesCursor = false;
    std::string serialErrorText;              // behind "com" and the port digit

    std::string startupConfigFile() const { return baseFileName + ".CFG"; }
    int lastCell() const { return channelCount * gridColumns; }
};

const Series& qdSeries();
const Series& vknSeries();
const Series& gzSeries();

}  // namespace tavo::shell
