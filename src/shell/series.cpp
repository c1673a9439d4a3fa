#include "shell/series.h"

namespace tavo::shell {

const Series& qdSeries() {
    static const Series series = [] {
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

        // Binary configuration file, unsaved-changes guard and error trap.
        s.binaryReadLimit = 2186;
        s.fileHoldsSerialNumber = false;
        s.capacityMarkBytes = {2038, 2039};
        s.guardBeforeClearingScreen = false;
        s.lineEndBeforeFileNotice = true;
        s.saveOpenErrorsThatEnd = {64};
        s.endedOpenClearsFileName = true;
        s.saveWriteErrorsClearingFileName = {71, 52};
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
        s.printerPowerLine = "Make sure the power is on, verify the printer is properly connected and";
        s.printerKeyLines[0] = " Press 'Enter' to continue after the printer problem is corrected,";
        s.printerKeyLines[1] = "             or Press 'Esc' to return to Configuration Menu.";
        s.trapTakesSerialErrors = false;
        return s;
    }();
    return series;
}

}  // namespace tavo::shell
