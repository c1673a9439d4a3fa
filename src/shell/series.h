#pragma once
// The constants in which the programs differ. Each program defines its Series in its own
// folder; a shared routine reads the group of the Series that belongs to it, so a difference
// between programs is a field here, never a copy of the routine.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/shared_texts.h"

namespace tavo::shell {

// The serial port outside the link driver.
struct SerialPortRules {
    int comTextRow = 25, comTextColumn = 57;  // where '/' writes the port text
    bool pauseAfterReceivedByte = false;      // half a delay unit after each byte received
};

// The texts in which the file menu's pages differ, and the file picker's capacity.
struct FileMenuTexts {
    std::string editLine{};              // the E line of the menu page
    std::string lastLine{};              // the last line, with the "?" the cursor waits behind
    std::string importRecallLine{};      // first line of the I page
    std::string refusedNameBackLine{};   // after " The file '...' is an invalid file name."
    std::string huntBackPrompt{};        // the memo hunt's last prompt
    bool huntBackPromptEndsLine = true;
    int pickerCapacity = 0;              // names in the file picker
};

struct WelcomePageTexts {
    std::string title{};                          // row 2 of the welcome box, before the version
    std::vector<std::string> text{};              // from row 4: what the program works with and does
    std::vector<std::string> equipmentItems{};    // the program's own items after "A." and "B."
    std::vector<std::string> instructionSteps{};  // between the heading and the keyboard note
    std::string keypadKeysJoin{};                 // between "2, 4, 6" and "and 8 keys."
    bool blankLineAfterKeyboardNote = false;
    std::string pageUpLine{};                     // row 24 of the instruction page
    std::string startupFileLine{};                // Name/Serial screen: which file is then skipped
};

struct HelpPagerRules {
    int pagesHidingCursor = 0;  // how many pages, from the first, hide the cursor while they wait
};

// The key wait of the configuration screen: whether the time of the idle work is noted again
// when the work is done and when a key is handed back, or only when the work starts.
struct KeyWaitRules {
    bool idleTimeRenewedAfterWork = true;
};

// The presence text behind "com" and the port digit at row 24, column 54: the unit's name,
// then the words for a unit that answered the poll and for one that did not.
struct PresenceTexts {
    std::string unit{}, detected{}, notDetected{};
};

struct LineInputRules {
    bool firstKeyTabReturnsEnter = false;  // a Tab as the first key comes back as Enter
    bool backspaceShowsCursor = false;     // erasing a character makes the cursor visible again
};

// The line that names the file a load, save, import or export works on.
struct FileNoticeRules {
    bool lineEndBefore = false;  // a line end just before "Reading" and "Writing"
};

// The binary configuration file as the loader reads it.
struct BinaryFileRules {
    int readLimit = 0;                       // bytes read from the start of a file
    bool holdsSerialNumber = false;          // the Serial # comes from "[MEMO2]"
    std::vector<int> capacityMarkBytes{};    // image bytes cleared after reading and before writing
    bool guardBeforeClearingScreen = false;
};

// The binary save.
struct SaveRules {
    bool clearScreenAfterPack = false;
    bool clearScreenBeforeOffer = false;
    bool clearScreenBeforeWriting = false;
    std::vector<int> openErrorsThatEnd{};
    bool endedOpenClearsFileName = false;
    std::vector<int> writeErrorsClearingFileName{};
    std::vector<std::string> offerProblemLines{};    // the offer's page before its choice
};

// The ASCII export: the errors of its open that end it, and whether a failed export leaves no
// file in use.
struct AsciiExportRules {
    std::vector<int> openErrorsThatEnd{};
    bool failureClearsFileName = false;
};

// The unsaved-changes guard: its page, the last line the prompt without a line end.
struct GuardTexts {
    std::vector<std::string> pageLines{};
};

// The snapshot of the configuration that the guard compares with: whether a configuration of
// which no snapshot has been taken yet counts as changed; else until then its cells and texts
// count as unchanged, and its options and memo fields are compared with the defaults.
struct SnapshotRules {
    bool changedBeforeFirstSnapshot = false;
};

struct ErrorTrapTexts {
    std::string closingLine{};
    bool closingLineEnded = true;
    std::string printerPowerLine{};
    std::array<std::string, 2> printerKeyLines{};
    bool takesSerialErrors = false;                // 57 and 69 go to the status line, else they stop
    bool serialErrorHidesCursor = false;
    std::string serialErrorText{};                 // behind "com" and the port digit
};

struct Series {
    std::string programName;     // what the user types to start it
    std::string radioType;
    std::string programVersion;
    int channelCount = 0;
    int gridColumns = 0;         // cell = grid column x channelCount + channel
    std::string baseFileName;    // the start-up file without ".CFG"
    int imageSize = 0;           // bytes of the radio's memory image
    int listerCapacity = 0;      // entries of the directory list file

    SerialPortRules port;
    FileMenuTexts fileMenu;
    WelcomePageTexts welcome;
    HelpPagerRules help;
    KeyWaitRules keyWait;
    PresenceTexts presence;
    LineInputRules lineInput;
    FileNoticeRules fileNotice;
    BinaryFileRules binaryFile;
    SaveRules save;
    AsciiExportRules asciiExport;
    GuardTexts guard;
    SnapshotRules snapshot;
    ErrorTrapTexts trap;

    std::string startupConfigFile() const { return baseFileName + ".CFG"; }
    int lastCell() const { return channelCount * gridColumns; }
};

}  // namespace tavo::shell
