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
        s.firstKeyTabReturnsEnter = true;
        s.backspaceShowsCursor = true;
        return s;
    }();
    return series;
}

}  // namespace tavo::shell
