// The constants in which GZNPC differs from the other programs, by the routine that reads them.
#include "gz/gz_series.h"

namespace tavo::gz {

namespace {

// Designated initializers must follow the order in which the struct declares its members, here and
// in the tables below; a member left out takes its default.
shell::FileMenuTexts fileMenuTexts() {
    return {
        .editLine = shell::kEditMemoTextLine,
        .lastLine = shell::kFileMenuChoiceLine,
        .importRecallLine = "To recall an GZ ASCII file, enter the valid MSDOS filename",
        .refusedNameBackLine = "Press 'Enter' to go back to the File, Memo & Print menu.",
        .huntBackPrompt = shell::kEnterToMenuPrompt,
        .huntBackPromptEndsLine = true,
        .pickerCapacity = 1024,
    };
}

// Reads the half-built series for the program name and the start-up file name, and copies them
// into the text. A name changed in the series afterwards does not reach the page.
shell::WelcomePageTexts welcomePageTexts(const shell::Series& s) {
    return {
        .title = " TAVO   IBM-PC COMPATIBLE    GZ MOBILE PROGRAMMING SOFTWARE  Ver. ",
        .text = {
            " Welcome to the programming software of the TAVO GZ series mobile radios.",
            " It works with the JB300/JB7200 adapter and the GZ radios.",
            " This program alters the non-volatile memory of the radio. Channels are",
            " selected with the cursor keys, 'Tab', 'Shift-Tab' and 'Enter'.",
            " Configurations can be saved to disk and recalled from disk.",
        },
        .equipmentItems = {
            " C. Part of kit WNSET070/WNSET080:",
            "    1. A six-pin modular to five-pin circular adapter cable.",
            "    2. A JB300 or JB7200 adapter.",
            "    3. The program disk.",
        },
        .instructionSteps = {
            "",
            " 1. Connect the JB300 (or JB7200) adapter to the COM1 or COM2 serial port.",
            " 2. Connect the adapter cable between the adapter and the microphone jack of",
            "    the radio.",
            " 3. Copy the master disk to a \"work\" disk or to the hard disk.",
            " 4. Insert the work disk, type \"" + s.programName + "\" and press 'Enter'.",
            " 5. When the Configuration Menu is shown, turn the radio on. The display will",
            "    show \"P\".",
            " 6. The program is menu driven: press the key shown for the wanted function.",
            "",
        },
        .keypadKeysJoin = ", ",
        .blankLineAfterKeyboardNote = true,
        .pageUpLine = shell::kPageUpAgainLine,
        .startupFileLine =
            " If any information is entered, the start-up configuration file (" + s.startupConfigFile() + ")",
    };
}

// The empty strings are blank rows of the page. The keys in the last lines are only named here, so
// this wording has to follow whatever the guard accepts.
shell::GuardTexts guardTexts() {
    return {.pageLines = {
        "",
        "1). Name,                          or",
        "2). Serial Number,                 or",
        "3). Xmit or Receive frequencies,   or",
        "4). Xmit or Receive tones (codes), or",
        "5). Options",
        "",
        "    have changed and have not been saved to disk.",
        "",
        "  These changes will be lost if you do not go back into",
        "the file menu and save this configuration.",
        "",
        "Press 'Q' or 'Enter' to confirm loss of current configuration,",
        "          or",
        "    'Esc' to go back.",
        "",
        "(Q, Enter, or Esc) ?",
    }};
}

// The closing line is the same shared constant as the file menu's huntBackPrompt, so editing
// kEnterToMenuPrompt changes both places.
shell::ErrorTrapTexts errorTrapTexts() {
    return {
        .closingLine = shell::kEnterToMenuPrompt,
        .closingLineEnded = true,
        .printerPowerLine = shell::kPrinterCheckLine,
        .printerKeyLines = shell::kPrinterKeyLines,
        .takesSerialErrors = true,
        .serialErrorHidesCursor = true,
        .serialErrorText = " BAD PARITY/FRAMING",
    };
}

// Fills the series from top to bottom; a field not assigned here keeps what shell::Series gives
// it. The order matters only where a later step reads an earlier field, as the welcome page does.
shell::Series makeGzSeries() {
    shell::Series s;
    s.programName = "GZNPC";
    s.radioType = "GZ";
    // Kept as text because drawMainScreen appends it to the title as it stands; a number would
    // lose the zeros of "3.00".
    s.programVersion = "3.00";
    // The same constants shape the word arrays and the image loops at compile time. Changing the
    // figure in the series alone would let the shared routines and the packing disagree about the
    // grid.
    s.channelCount = kChannels;
    s.gridColumns = kGridColumns;
    // Set apart from programName although the text is equal: the welcome page tells the user to
    // type programName, and a change to one leaves the other as it was.
    s.baseFileName = "GZNPC";
    // 128 bytes make the 64 two-byte blocks of a transfer; the synthesizer words of 16 channels,
    // four bytes each, take 64 of those bytes.
    s.imageSize = kImageSize;
    s.listerCapacity = 1300;
    s.port = {.comTextRow = 24, .comTextColumn = 54, .pauseAfterReceivedByte = true};
    s.fileMenu = fileMenuTexts();
    // Has to come after the names above: with programName still empty, step 4 of the page would
    // tell the user to type "".
    s.welcome = welcomePageTexts(s);
    s.help = {.pagesHidingCursor = 5};
    s.keyWait = {.idleTimeRenewedAfterWork = true};
    // Both results are 12 characters long, the first padded with blanks, so either one fully
    // covers the other when printed in the same place.
    s.presence = {.unit = " GZ/GWZ ", .detected = "detected.   ", .notDetected = "not detected"};
    s.lineInput = {.firstKeyTabReturnsEnter = false, .backspaceShowsCursor = false};
    s.fileNotice = {.lineEndBefore = false};
    s.binaryFile = {.readLimit = 200, .holdsSerialNumber = true, .guardBeforeClearingScreen = true};
    s.save = {.clearScreenAfterPack = false,
              .clearScreenBeforeOffer = true,
              .clearScreenBeforeWriting = false,
              .endedOpenClearsFileName = false,
              .offerProblemLines = shell::kSaveOfferChannelProblem};
    s.asciiExport = {.openErrorsThatEnd = {64, 70, 71}, .failureClearsFileName = false};
    s.guard = guardTexts();
    s.snapshot = {.changedBeforeFirstSnapshot = true};
    s.trap = errorTrapTexts();
    return s;
}

}  // namespace

// Built on the first call and then kept until the program ends, so callers may hold the reference,
// and all of them see the same unchangeable object.
const shell::Series& gzSeries() {
    static const shell::Series series = makeGzSeries();
    return series;
}

}  // namespace tavo::gz
