// The constants in which XT72PC differs from the other programs, by the routine that reads them.
#include "vkn/vkn_series.h"

namespace tavo::vkn {

namespace {

// As in the other builders here, the designated initializers must follow the order in which the
// struct declares its members, or the code does not compile. A member left out takes its default.
shell::FileMenuTexts fileMenuTexts() {
    return {
        .editLine = shell::kEditMemoTextLine,
        .lastLine = shell::kFileMenuChoiceLine,
        .importRecallLine = "To recall an VKN ASCII file, enter the valid MSDOS filename",
        .refusedNameBackLine = "Press 'Enter' to go back to File Utilities.",
        .huntBackPrompt = shell::kContinuePrompt,
        .huntBackPromptEndsLine = false,
        .pickerCapacity = 1024,
    };
}

// Takes the series because the page quotes the program's name and its start-up file, so the series
// must have its names before this is called.
shell::WelcomePageTexts welcomePageTexts(const shell::Series& s) {
    return {
        .title = " TAVO  IBM-PC  COMPATIBLE VKN PORTABLES PROGRAMMING SOFTWARE  Ver. ",
        .text = {
            " Welcome to the programming software of the TAVO VKN series portable radios.",
            " It works with the JB300/JB7200 adapter and the XT72/XT7200 programmer unit.",
            " This program alters the non-volatile memory of the radio (or of the programmer",
            " unit). Channels are selected with the cursor keys, 'Tab', 'Shift-Tab' and",
            " 'Enter'. Configurations can be saved to disk and recalled from disk.",
        },
        .equipmentItems = {
            " C. The XT72 programmer unit with its KC287 wall adapter, or the XT7200",
            "    programmer unit.",
            " D. Part of kit WNSET060/WNSET070/WNSET080:",
            "    1. A six-conductor \"reversed-wired\" modular cable.",
            "    2. A JB300 (for the XT72) or JB7200 (for the XT7200) adapter.",
            "    3. A header plug supplying 12 V DC to the XT7200 through its ribbon cable.",
            "    4. The program disk.",
        },
        .instructionSteps = {
            "",
            " 1. Connect the JB300 (or JB7200) adapter to the COM1 or COM2 serial port.",
            " 2. Connect the modular cable between the adapter and the programmer unit",
            "    (on the XT72 the jack is inside its rear compartment).",
            " 3. Connect the programmer unit to the external microphone jack of the radio.",
            " 4. Plug the KC287 wall adapter into 120 V AC and into the top of the XT72.",
            " 5. Turn the radio on. The display will show \"PROG\".",
            " 6. Copy the master disk to a \"work\" disk or to the hard disk.",
            " 7. Insert the work disk, type \"" + s.programName + "\" and press 'Enter'.",
            " 8. The program is menu driven: press the key shown for the wanted function.",
            "",
        },
        .keypadKeysJoin = ", ",
        .blankLineAfterKeyboardNote = false,
        .pageUpLine = shell::kPageUpAgainLine,
        .startupFileLine =
            " If any information is entered, the start-up configuration file (" + s.startupConfigFile() + ")",
    };
}

// The problem lines repeat the wording of the page shown before a write to the radio or unit. A
// change to that wording belongs in both places, or the user reads two accounts of the same failed
// check.
shell::SaveRules saveRules() {
    return {
        .clearScreenAfterPack = true,
        .clearScreenBeforeOffer = false,
        .clearScreenBeforeWriting = true,
        .openErrorsThatEnd = {64, 70, 71},
        .endedOpenClearsFileName = false,
        .offerProblemLines = {
            "",
            "The Current configuration has a problem with either :",
            "   1). The indicated channel is out of the frequency bounds (range).",
            "or 2). the indicated channel has an invalid increment.",
            "      More channels may be out of bound or have an invalid increment",
            "",
            "",
        },
    };
}

// The list tells the user what counts as a change. Item 6 stands for the options tied in
// VknRadioOptions::compared, which leaves out XPRG and PPRG: changing only Y and N in those two is
// no change of the options.
shell::GuardTexts guardTexts() {
    return {.pageLines = {
        "",
        "1). Name,                          or",
        "2). Serial Number,                 or",
        "3). Xmit power,                    or",
        "4). Xmit or Receive frequencies,   or",
        "5). Xmit or Receive tones (codes), or",
        "6). Options",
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
        "",
        "(Q, Enter, Esc) ?",
    }};
}

// Texts and switches for the error pages. The prompt that closes them is the same shared constant
// that the file menu uses for its way back.
shell::ErrorTrapTexts errorTrapTexts() {
    return {
        .closingLine = shell::kContinuePrompt,
        .closingLineEnded = false,
        .printerPowerLine = shell::kPrinterCheckLine,
        .printerKeyLines = shell::kPrinterKeyLines,
        .takesSerialErrors = true,
        .serialErrorHidesCursor = false,
        .serialErrorText = shell::kBadParityFramingText,
    };
}

// Fills a default-made Series step by step instead of in one initializer, because welcomePageTexts
// has to read members that are already set.
shell::Series makeVknSeries() {
    shell::Series s;
    s.programName = "XT72PC";
    s.radioType = "VKN";
    s.programVersion = "3.00";
    // With the columns these give the cell numbers, column x 20 + channel: the receive frequency
    // of channel 1 is cell 1 x 20 + 1 = 21, and the transmit tone of channel 20 is cell 4 x 20 +
    // 20 = 100. The constants in namespace column have to agree with them.
    s.channelCount = kChannels;
    s.gridColumns = kGridColumns;
    s.baseFileName = "XT72PC";
    s.imageSize = kImageSize;
    s.listerCapacity = 1300;
    s.port = {.comTextRow = 24, .comTextColumn = 54, .pauseAfterReceivedByte = true};
    s.fileMenu = fileMenuTexts();
    // Must stay below the assignments of the names. Step 7 of the instructions is built from
    // programName and comes out as type "XT72PC"; moved above them, it would show an empty name.
    s.welcome = welcomePageTexts(s);
    s.help = {.pagesHidingCursor = 7};
    s.keyWait = {.idleTimeRenewedAfterWork = false};
    // Both states are 13 characters long, padded with blanks, so either text covers the other when
    // it is printed in the same place.
    s.presence = {.unit = " Pgmr ", .detected = " detected    ", .notDetected = " not detected"};
    s.lineInput = {.firstKeyTabReturnsEnter = false, .backspaceShowsCursor = false};
    s.fileNotice = {.lineEndBefore = false};
    // The read limit lies above the 128 bytes of the memory image.
    s.binaryFile = {.readLimit = 200, .holdsSerialNumber = true, .guardBeforeClearingScreen = false};
    s.save = saveRules();
    // The same three error numbers as in saveRules, kept as a separate list: a change to one does
    // not reach the other.
    s.asciiExport = {.openErrorsThatEnd = {64, 70, 71}, .failureClearsFileName = false};
    s.guard = guardTexts();
    s.snapshot = {.changedBeforeFirstSnapshot = true};
    s.trap = errorTrapTexts();
    return s;
}

}  // namespace

const shell::Series& vknSeries() {
    // Built on the first call and kept for the rest of the run, so the reference stays valid for a
    // program that holds on to it. Being local, it is ready whenever it is first asked for, even
    // during the set-up of other static objects, and later calls return the same object.
    static const shell::Series series = makeVknSeries();
    return series;
}

}  // namespace tavo::vkn
