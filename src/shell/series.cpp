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
        s.fileMenuEditLine = "Pressing 'E' will Edit the 'Name and Serial #' and the ANI parameters.";
        s.fileMenuLastLine =
            "(Press Esc,L,D,G,S,I,X,H,E or P)?    Press 'ESC' to go to the Configuration Menu";
        s.importRecallLine = "To recall an ASCII file, enter the valid MSDOS filename";
        s.refusedNameBackLine = "Press 'Enter' to go back to the File Utilities.";
        s.huntBackPrompt = "Press 'Enter' to go to the Configuration Menu.";
        s.huntBackPromptEndsLine = true;
        return s;
    }();
    return series;
}

}  // namespace tavo::shell
