// The constants in which QDWPC differs from the other programs, by the routine that reads them.
#include "qd/qd_series.h"

namespace tavo::qd {

namespace {

// Fills one shell::Series record with the texts, limits and switches by which the shared shell
// routines fit themselves to this program. makeQdSeries sets the plain values and calls the text
// builders; the welcome page builder reads the half-filled record, so the order of the assignments
// counts. qdSeries then hands out a single constant record, built at its first call.
shell::FileMenuTexts fileMenuTexts() {
    return {
        .editLine = "Pressing 'E' will Edit the 'Name and Serial #' and the ANI parameters.",
        .lastLine = "(Press Esc,L,D,G,S,I,X,H,E or P)?    Press 'ESC' to go to the Configuration Menu",
        .importRecallLine = "To recall an ASCII file, enter the valid MSDOS filename",
        .refusedNameBackLine = "Press 'Enter' to go back to the File Utilities.",
        .huntBackPrompt = shell::kEnterToMenuPrompt,
        .huntBackPromptEndsLine = true,
        .pickerCapacity = 500,
    };
}

// Reads radioType, programName and startupConfigFile() from a record that is still being filled,
// so whatever these rest on must be set before the call. The values are copied into the texts: a
// name changed in the record afterwards would not reach the page. The title stops after "Ver. "
// and holds no version number itself.
shell::WelcomePageTexts welcomePageTexts(const shell::Series& s) {
    return {
        .title = "  TAVO  IBM-PC  COMPATIBLE  " + s.radioType + " MOBILE PROGRAMMING SOFTWARE  Ver. ",
        .text = {
            " Welcome to the programming software of the TAVO QD series mobile radios.",
            " It works with the JB300/JB7200 adapter and an XT7200 programmer unit. It",
            " programs the QD radios with a 'D' or a 'C' in the serial number, and those",
            " with an 'A' or a 'B' in the serial number that have an upgrade kit installed.",
            " This program alters the non-volatile memory of the radio (or of the XT7200",
            " programmer unit). Channels are selected with the cursor keys, 'Tab' and",
            " 'Enter'. Configurations can be saved to disk and recalled from disk.",
        },
        .equipmentItems = {
            " C. Part of kit WNSET080:",
            "    1. A 6-conductor \"reverse-wired\" modular cable.",
            "    2. A JB7200 adapter (a JB300 may be used).",
            "    3. A header plug supplying 12 volts to the ribbon connector of the XT7200",
            "       (needed with a JB300).",
            "    4. The program disk.",
        },
        .instructionSteps = {
            "",
            " 1. Connect the JB7200 (or JB300) adapter to the COM1 or COM2 serial port.",
            "-------------------------------- QD RADIO ---------------------------------",
            " 2. Connect the modular cable between the adapter and the microphone jack of",
            "    the radio.",
            " 3. Turn the radio on. The display will show 'PROG'.",
            "------------------------- XT7200 PROGRAMMER UNIT --------------------------",
            " 2. Connect the cable of the XT7200 to the adapter.",
            " 3. Plug the KC610E 12-volt adapter into 117 V AC and into the 2.5 mm phone",
            "    jack of the JB7200 (with a JB300 the header plug supplies the 12 volts).",
            std::string(75, '-'),
            " 4. Copy the master disk to a \"work\" disk or to the hard disk.",
            " 5. Insert the work disk, type \"" + s.programName + "\" and press 'Enter'.",
            " 6. The program is menu driven: press the key shown for the wanted function.",
            "",
        },
        .keypadKeysJoin = "  ",
        .blankLineAfterKeyboardNote = false,
        .pageUpLine = "Press 'Page Up' to see the first page again or",
        .startupFileLine =
            " If any information is entered, the start-up configuration file (" + s.startupConfigFile() + ").",
    };
}

// Wording only: changing a key named here changes the prompt, not the key that is obeyed.
shell::GuardTexts guardTexts() {
    return {.pageLines = {
        "",
        "1). Name,                          or",
        "2). Serial Number,                 or",
        "3). Xmit power,                    or",
        "4). Xmit or Receive frequencies,   or",
        "5). Xmit or Receive tones (codes), or",
        "6). Alpha channel indicator,       or",
        "7). Any of the Options,            or",
        "8). DTMF digits,",
        "",
        "    have changed and have not been saved to disk.",
        "",
        "  These changes will be lost if you do not go back into",
        "the File Utilities Menu and save this configuration.",
        "",
        "Press 'Q' or 'Enter' to acknowledge the loss of the current configuration,",
        "       or",
        "    'Esc' to go back to the Configuration Menu.",
        "",
        "(Q, Enter, or Esc) ?",
    }};
}

// The closing line is the same constant that the file menu texts use as their hunt prompt, so
// rewording that constant changes both places.
shell::ErrorTrapTexts errorTrapTexts() {
    return {
        .closingLine = shell::kEnterToMenuPrompt,
        .closingLineEnded = true,
        .printerPowerLine = "Make sure the power is on, verify the printer is properly connected and",
        .printerKeyLines = {" Press 'Enter' to continue after the printer problem is corrected,",
                            "             or Press 'Esc' to return to Configuration Menu."},
        .takesSerialErrors = false,
    };
}

shell::Series makeQdSeries() {
    shell::Series s;
    s.programName = "QDWPC";
    s.radioType = "QDW";
    // Kept as text, since drawMainScreen appends it unchanged to the title line; a number could
    // lose its form there.
    s.programVersion = "3.01";
    // The drawing loops of this series run to kChannels itself, not to this field. Taking both
    // from the same constant keeps the shared routines and those loops at 99 channels.
    s.channelCount = kChannels;
    s.gridColumns = kGridColumns;
    s.baseFileName = "QDW99PC";
    s.imageSize = kImageSize;
    s.listerCapacity = 350;
    // Row 25 is shared with "(Configuration Menu)", which drawMainScreen prints there from column
    // 21 to 40, so a text starting at column 57 stays clear of it.
    s.port = {.comTextRow = 25, .comTextColumn = 57, .pauseAfterReceivedByte = false};
    s.fileMenu = fileMenuTexts();
    // The record goes to its own text builder here: the names assigned above are already in it,
    // while the fields assigned below still have their defaults.
    s.welcome = welcomePageTexts(s);
    s.help = {.pagesHidingCursor = 8};
    s.keyWait = {.idleTimeRenewedAfterWork = true};
    s.lineInput = {.firstKeyTabReturnsEnter = true, .backspaceShowsCursor = true};
    s.fileNotice = {.lineEndBefore = true};
    // The mark bytes are the two halves of image word 1019, as 1019 x 2 = 2038: the same word that
    // confirmCapacity reads from the unit before a write. The two places have to agree if the mark
    // ever moves. The read limit lies above the 2048 bytes of the image, so it must not be taken
    // for the image size.
    s.binaryFile = {.readLimit = 2186, .holdsSerialNumber = false, .capacityMarkBytes = {2038, 2039},
                    .guardBeforeClearingScreen = false};
    s.save = {.openErrorsThatEnd = {64},
              .endedOpenClearsFileName = true,
              .writeErrorsClearingFileName = {71, 52},
              .offerProblemLines = shell::kSaveOfferChannelProblem};
    // Error 64 is listed here and again for the save; the lists are separate, so a change to one
    // leaves the other as it was.
    s.asciiExport = {.openErrorsThatEnd = {64}, .failureClearsFileName = true};
    s.guard = guardTexts();
    s.snapshot = {.changedBeforeFirstSnapshot = false};
    s.trap = errorTrapTexts();
    return s;
}

}  // namespace

// The local static is built on the first call, so code that runs during static initialization of
// another source file still gets a filled record. Later calls return the same object, and callers
// may keep the reference while the program runs.
const shell::Series& qdSeries() {
    static const shell::Series series = makeQdSeries();
    return series;
}

}  // namespace tavo::qd
