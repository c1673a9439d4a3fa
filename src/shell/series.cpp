/*
 * Supplies one constant settings record for each of three radio series: sizes, screen places, file
 * and error behaviour, and the texts of the screens. Each function builds its record on its first
 * call, inside a lambda that fills a local Series field by field, and later calls hand out the
 * same object. The order of the assignments matters in places, because some texts are put together
 * from fields set earlier in the same lambda. The three records share no state, so wording that is
 * to stay alike has to be changed in each of them.
 */
#include "shell/series.h"

namespace tavo::shell {

// The record is a static, so callers may keep the reference for the whole run, and it is const, so
// they cannot change it. Of the three records this one alone sets capacityMarkBytes and
// saveWriteErrorsClearingFileName; it leaves the presence texts and the serial error text as
// Series starts them.
const Series& qdSeries() {
    // The lambda runs once, when control first reaches this line, and C++ makes a second thread
    // wait until it is done. Nothing inside may call qdSeries() again: re-entering the initialiser
    // of a static is undefined behaviour.
    static const Series series = [] {
        // A field not assigned below keeps what Series itself gives it. A number or flag newly
        // added to Series therefore needs an initialiser there, or a value in all three lambdas.
        Series s;
        s.programName = "QDWPC";
        s.radioType = "QDW";
        s.programVersion = "3.01";
        s.channelCount = 99;
        s.gridColumns = 6;
        s.baseFileName = "QDW99PC";
        s.imageSize = 2048;
        s.listerCapacity = 350;
        s.fileListCapacity = 500;
        s.comPortTextRow = 25;
        s.comPortTextColumn = 57;
        s.pauseAfterReceivedByte = false;
        s.fileMenuEditLine = "Pressing 'E' will Edit the 'Name and Serial #' and the ANI parameters.";
        // This text fills a row of 80 columns exactly: 33 characters up to the question mark, 4
        // blanks and 43 more. One character more no longer fits the row.
        s.fileMenuLastLine =
            "(Press Esc,L,D,G,S,I,X,H,E or P)?    Press 'ESC' to go to the Configuration Menu";
        s.importRecallLine = "To recall an ASCII file, enter the valid MSDOS filename";
        s.refusedNameBackLine = "Press 'Enter' to go back to the File Utilities.";
        s.huntBackPrompt = "Press 'Enter' to go to the Configuration Menu.";
        // Goes with the prompt above it: the prompts written out in full set this to true, while
        // the record that takes kContinuePrompt sets it to false. Change the two together.
        s.huntBackPromptEndsLine = true;

        // Reads radioType, which must be set by now; an empty one would leave a gap in the title.
        // With "QDW" the title is 28 + 3 + 35 = 66 characters, and it ends behind "Ver. " without
        // the number, which stays in programVersion.
        s.welcomeTitle = "  TAVO  IBM-PC  COMPATIBLE  " + s.radioType + " MOBILE PROGRAMMING SOFTWARE  Ver. ";
        s.welcomeText = {
            " Welcome to the programming software of the TAVO QD series mobile radios.",
            " It works with the JB300/JB7200 adapter and an XT7200 programmer unit. It",
            " programs the QD radios with a 'D' or a 'C' in the serial number, and those",
            " with an 'A' or a 'B' in the serial number that have an upgrade kit installed.",
            " This program alters the non-volatile memory of the radio (or of the XT7200",
            " programmer unit). Channels are selected with the cursor keys, 'Tab' and",
            " 'Enter'. Configurations can be saved to disk and recalled from disk.",
        };
        // startupConfigFile() is called on the half-filled record, so a field it reads has to be
        // assigned above this line. The name is copied into the sentence here, once, and does not
        // follow a later change of that field.
        s.startupFileSentence =
            " The start-up configuration is retrieved from the file called '" + s.startupConfigFile() + "'.";
        // The lettering starts at C, so an entry added in front would have to change the letters,
        // and one added behind goes on with D.
        s.equipmentItems = {
            " C. Part of kit WNSET080:",
            "    1. A 6-conductor \"reverse-wired\" modular cable.",
            "    2. A JB7200 adapter (a JB300 may be used).",
            "    3. A header plug supplying 12 volts to the ribbon connector of the XT7200",
            "       (needed with a JB300).",
            "    4. The program disk.",
        };
        // Steps 2 and 3 appear twice on purpose: one pair is for the radio, the other for the
        // programmer unit, and the user follows one of them. The rule of 75 dashes ends the
        // choice, and the numbering goes on at 4 for both.
        s.instructionSteps = {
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
        };
        s.keypadKeysJoin = "  ";
        s.blankLineAfterKeyboardNote = false;
        // The sentence breaks off at "or", so the line shown after it has to finish it.
        s.pageUpLine = "Press 'Page Up' to see the first page again or";
        s.startupFileLine =
            " If any information is entered, the start-up configuration file (" + s.startupConfigFile() + ").";

        s.helpPagesHidingCursor = 8;
        s.idleTimeRenewedAfterWork = true;

        s.firstKeyTabReturnsEnter = true;
        s.backspaceShowsCursor = true;

        // Binary configuration file, unsaved-changes guard and error trap.
        s.binaryReadLimit = 2186;
        s.fileHoldsSerialNumber = false;
        // Counted from 0, these are the tenth and ninth bytes from the end of an image of 2048
        // bytes. A smaller imageSize would leave them outside the image.
        s.capacityMarkBytes = {2038, 2039};
        s.guardBeforeClearingScreen = false;
        s.lineEndBeforeFileNotice = true;
        // A shorter list than the {64, 70, 71} of the VKN record, so codes 70 and 71 are not among
        // the errors that end a save here.
        s.saveOpenErrorsThatEnd = {64};
        s.endedOpenClearsFileName = true;
        s.saveWriteErrorsClearingFileName = {71, 52};
        s.asciiExportOpenErrorsThatEnd = {64};
        s.asciiExportFailureClearsFileName = true;
        // The question mark closes the last of ten entries, so a line added to the explanation
        // belongs above it. The empty strings are the blank lines of the page.
        s.saveOfferLines = {
            "",
            "The Current configuration has a problem with either :",
            "   1). A channel(s) out of the frequency bounds (range).",
            "or 2). a channel(s) has an invalid increment.",
            "",
            "Press 'Y' to:",
            "    1). Save ONLY the valid channel(s).",
            "and 2). possibly alter invalid channel(s) information.",
            "",
            "or any other key to return to the Configuration Menu. ?",
        };
        // Twenty entries, the longest of the three pages, which leaves five rows on a screen of
        // 25. The numbers are part of the text, so adding or dropping a reason means renumbering
        // by hand.
        s.discardPageLines = {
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
        };
        s.trapClosingLine = "Press 'Enter' to go to the Configuration Menu.";
        s.trapClosingLineEnded = true;
        // Ends in "and" because the sentence runs on into other text; the other two records end
        // this line with a comma instead.
        s.printerPowerLine = "Make sure the power is on, verify the printer is properly connected and";
        s.printerKeyLines[0] = " Press 'Enter' to continue after the printer problem is corrected,";
        s.printerKeyLines[1] = "             or Press 'Esc' to return to Configuration Menu.";
        // With the trap not taking serial errors, serialErrorText and serialErrorHidesCursor are
        // left unset in this record. Turning this on means giving both a value as well.
        s.trapTakesSerialErrors = false;
        return s;
    }();
    return series;
}

// Built once and handed out by reference in the same way as the QD record. It differs most in its
// file handling: it sets every one of the screen-clearing flags itself and ends an open on three
// error codes instead of one.
const Series& vknSeries() {
    static const Series series = [] {
        Series s;
        s.programName = "XT72PC";
        s.radioType = "VKN";
        s.programVersion = "3.00";
        s.channelCount = 20;
        s.gridColumns = 5;
        // The same text as programName here, yet the two fields are independent: the QD program is
        // QDWPC while its base file name is QDW99PC.
        s.baseFileName = "XT72PC";
        s.imageSize = 128;
        s.listerCapacity = 1300;
        s.fileListCapacity = 1024;
        s.comPortTextRow = 24;
        s.comPortTextColumn = 54;
        s.pauseAfterReceivedByte = true;
        s.fileMenuEditLine = "Pressing 'E' will Edit the 'Name and Serial #' text.";
        s.fileMenuLastLine =
            "(Press Esc,L,D,G,S,I,X,H,E or P)?    Press 'ESC' to go to the Configuration menu";
        s.importRecallLine = "To recall an VKN ASCII file, enter the valid MSDOS filename";
        s.refusedNameBackLine = "Press 'Enter' to go back to File Utilities.";
        // The shared prompt is paired with false in the next line, here and again for
        // trapClosingLine.
        s.huntBackPrompt = kContinuePrompt;
        s.huntBackPromptEndsLine = false;

        // The series name is written into this literal, so a change of radioType does not reach
        // the title as it does in the QD record.
        s.welcomeTitle = " TAVO  IBM-PC  COMPATIBLE VKN PORTABLES PROGRAMMING SOFTWARE  Ver. ";
        s.welcomeText = {
            " Welcome to the programming software of the TAVO VKN series portable radios.",
            " It works with the JB300/JB7200 adapter and the XT72/XT7200 programmer unit.",
            " This program alters the non-volatile memory of the radio (or of the programmer",
            " unit). Channels are selected with the cursor keys, 'Tab', 'Shift-Tab' and",
            " 'Enter'. Configurations can be saved to disk and recalled from disk.",
        };
        s.startupFileSentence =
            " The start-up configuration is retrieved from the file called '" + s.startupConfigFile() + "'.";
        // Two lettered entries, C and D, where the other records have C alone; the numbers under D
        // start again at 1.
        s.equipmentItems = {
            " C. The XT72 programmer unit with its KC287 wall adapter, or the XT7200",
            "    programmer unit.",
            " D. Part of kit WNSET060/WNSET070/WNSET080:",
            "    1. A six-conductor \"reversed-wired\" modular cable.",
            "    2. A JB300 (for the XT72) or JB7200 (for the XT7200) adapter.",
            "    3. A header plug supplying 12 V DC to the XT7200 through its ribbon cable.",
            "    4. The program disk.",
        };
        s.instructionSteps = {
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
        };
        s.keypadKeysJoin = ", ";
        s.blankLineAfterKeyboardNote = false;
        s.pageUpLine = "Press 'Page Up' to see first page again or";
        s.startupFileLine =
            " If any information is entered, the start-up configuration file (" + s.startupConfigFile() + ")";

        s.helpPagesHidingCursor = 7;
        s.idleTimeRenewedAfterWork = false;
        s.presenceUnitText = " Pgmr ";
        // Both presence results are 13 characters wide, the blanks included, so either one written
        // over the other at the same place covers it completely. Without the four trailing blanks,
        // the end of "not detected" would stay on the screen.
        s.presenceDetectedText = " detected    ";
        s.presenceNotDetectedText = " not detected";

        s.firstKeyTabReturnsEnter = false;
        s.backspaceShowsCursor = false;

        // Binary configuration file, unsaved-changes guard and error trap.
        s.binaryReadLimit = 200;
        s.fileHoldsSerialNumber = true;
        s.guardBeforeClearingScreen = false;
        s.lineEndBeforeFileNotice = false;
        // These three flags are the exact reverse of those in the GZ record, which clears before
        // the offer and not after packing or before writing.
        s.clearScreenAfterPack = true;
        s.clearScreenBeforeOffer = false;
        s.clearScreenBeforeWriting = true;
        s.saveOpenErrorsThatEnd = {64, 70, 71};
        s.endedOpenClearsFileName = false;
        s.asciiExportOpenErrorsThatEnd = {64, 70, 71};
        s.asciiExportFailureClearsFileName = false;
        // Twelve entries, two more than in the other records. The wording speaks of one indicated
        // channel, so a further line warns that more channels may be affected.
        s.saveOfferLines = {
            "",
            "The Current configuration has a problem with either :",
            "   1). The indicated channel is out of the frequency bounds (range).",
            "or 2). the indicated channel has an invalid increment.",
            "      More channels may be out of bound or have an invalid increment",
            "",
            "",
            "Press 'Y' to:",
            "    1). Save ONLY the valid channel(s).",
            "and 2). possibly alter invalid channel(s) information.",
            "",
            "or any other key to return to the Configuration Menu. ?",
        };
        // Nineteen entries: six numbered reasons, and two blank lines before the key line where
        // the other pages have one.
        s.discardPageLines = {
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
        };
        s.trapClosingLine = kContinuePrompt;
        s.trapClosingLineEnded = false;
        s.printerPowerLine = "Make sure the power is on, verify the printer is properly connected,";
        s.printerKeyLines[0] = " Press 'Enter' to continue after printer problem is corrected.";
        s.printerKeyLines[1] = "               or Press 'Esc' to return to Configuration Menu.";
        s.trapTakesSerialErrors = true;
        s.serialErrorHidesCursor = false;
        // The trailing blank makes this 20 characters, one more than the GZ text.
        s.serialErrorText = " BAD PARITY/FRAMING ";
        return s;
    }();
    return series;
}

// Built once like the other two. It shares the image size, the capacities and the screen place of
// the port text with the VKN record, but these are separate copies, and changing one does not move
// the other.
const Series& gzSeries() {
    static const Series series = [] {
        Series s;
        s.programName = "GZNPC";
        s.radioType = "GZ";
        s.programVersion = "3.00";
        s.channelCount = 16;
        s.gridColumns = 4;
        s.baseFileName = "GZNPC";
        s.imageSize = 128;
        s.listerCapacity = 1300;
        s.fileListCapacity = 1024;
        s.comPortTextRow = 24;
        s.comPortTextColumn = 54;
        s.pauseAfterReceivedByte = true;
        s.fileMenuEditLine = "Pressing 'E' will Edit the 'Name and Serial #' text.";
        s.fileMenuLastLine =
            "(Press Esc,L,D,G,S,I,X,H,E or P)?    Press 'ESC' to go to the Configuration menu";
        s.importRecallLine = "To recall an GZ ASCII file, enter the valid MSDOS filename";
        // Names the menu differently from the other two records, which speak of the File
        // Utilities, so this text cannot simply be shared with them.
        s.refusedNameBackLine = "Press 'Enter' to go back to the File, Memo & Print menu.";
        s.huntBackPrompt = "Press 'Enter' to go to the Configuration Menu.";
        s.huntBackPromptEndsLine = true;

        s.welcomeTitle = " TAVO   IBM-PC COMPATIBLE    GZ MOBILE PROGRAMMING SOFTWARE  Ver. ";
        s.welcomeText = {
            " Welcome to the programming software of the TAVO GZ series mobile radios.",
            " It works with the JB300/JB7200 adapter and the GZ radios.",
            " This program alters the non-volatile memory of the radio. Channels are",
            " selected with the cursor keys, 'Tab', 'Shift-Tab' and 'Enter'.",
            " Configurations can be saved to disk and recalled from disk.",
        };
        s.startupFileSentence =
            " The start-up configuration is retrieved from the file called '" + s.startupConfigFile() + "'.";
        s.equipmentItems = {
            " C. Part of kit WNSET070/WNSET080:",
            "    1. A six-pin modular to five-pin circular adapter cable.",
            "    2. A JB300 or JB7200 adapter.",
            "    3. The program disk.",
        };
        // The order differs from the other lists: the radio is turned on only in step 5, once the
        // program shows its menu, while the QD and VKN steps turn it on before the disk is even
        // copied.
        s.instructionSteps = {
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
        };
        s.keypadKeysJoin = ", ";
        // This is the one record of the three that sets the flag to true.
        s.blankLineAfterKeyboardNote = true;
        s.pageUpLine = "Press 'Page Up' to see first page again or";
        s.startupFileLine =
            " If any information is entered, the start-up configuration file (" + s.startupConfigFile() + ")";

        s.helpPagesHidingCursor = 5;
        s.idleTimeRenewedAfterWork = true;
        s.presenceUnitText = " GZ/GWZ ";
        // Both results are 12 characters wide here, 9 + 3 blanks against 12, so each covers the
        // other. The blank between unit and result sits at the end of presenceUnitText, whereas
        // the VKN results begin with one of their own.
        s.presenceDetectedText = "detected.   ";
        s.presenceNotDetectedText = "not detected";

        s.firstKeyTabReturnsEnter = false;
        s.backspaceShowsCursor = false;

        // Binary configuration file, unsaved-changes guard and error trap.
        s.binaryReadLimit = 200;
        s.fileHoldsSerialNumber = true;
        // The guard comes before the screen is cleared in this record alone; the other two set
        // this to false.
        s.guardBeforeClearingScreen = true;
        s.lineEndBeforeFileNotice = false;
        s.clearScreenAfterPack = false;
        s.clearScreenBeforeOffer = true;
        s.clearScreenBeforeWriting = false;
        s.endedOpenClearsFileName = false;
        // Applies to the ASCII export only. saveOpenErrorsThatEnd is not assigned in this record,
        // so a binary save goes by the list Series starts with.
        s.asciiExportOpenErrorsThatEnd = {64, 70, 71};
        s.asciiExportFailureClearsFileName = false;
        // Word for word the QD list, but a separate copy, so a correction to one has to be
        // repeated in the other.
        s.saveOfferLines = {
            "",
            "The Current configuration has a problem with either :",
            "   1). A channel(s) out of the frequency bounds (range).",
            "or 2). a channel(s) has an invalid increment.",
            "",
            "Press 'Y' to:",
            "    1). Save ONLY the valid channel(s).",
            "and 2). possibly alter invalid channel(s) information.",
            "",
            "or any other key to return to the Configuration Menu. ?",
        };
        // Seventeen entries with five reasons. There is no line for transmit power, so the
        // frequencies are number 3 here and number 4 on the other pages.
        s.discardPageLines = {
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
        };
        s.trapClosingLine = "Press 'Enter' to go to the Configuration Menu.";
        s.trapClosingLineEnded = true;
        s.printerPowerLine = "Make sure the power is on, verify the printer is properly connected,";
        s.printerKeyLines[0] = " Press 'Enter' to continue after printer problem is corrected.";
        s.printerKeyLines[1] = "               or Press 'Esc' to return to Configuration Menu.";
        s.trapTakesSerialErrors = true;
        s.serialErrorHidesCursor = true;
        s.serialErrorText = " BAD PARITY/FRAMING";
        return s;
    }();
    return series;
}

}  // namespace tavo::shell
