#pragma once
// The constants in which the three programs differ. A shared routine reads what it needs
// from the Series of the program it serves; a difference between programs is a field here,
// never a copy of the routine.
#include <string>

namespace tavo::shell {

struct Series {
    std::string programName;      // "QDWPC": what the user types to start it
    std::string radioType;        // "QDW"
    std::string programVersion;   // "3.01"
    int channelCount = 0;
    int gridColumns = 0;
    std::string baseFileName;     // the start-up file without ".CFG"
    int imageSize = 0;            // bytes of the radio's memory image
    int listerCapacity = 0;       // entries of the directory list file
    int fileListCapacity = 0;     // names in the file picker

    // Where '/' writes the port text.
    int comPortTextRow = 25, comPortTextColumn = 57;
    // VKN and GZ wait half a delay unit after each received byte.
    bool pauseAfterReceivedByte = false;

    // Line input: whether a Tab as the first key comes back as Enter, and whether erasing a
    // character with Backspace makes the cursor visible again.
    bool firstKeyTabReturnsEnter = false;
    bool backspaceShowsCursor = false;

    std::string startupConfigFile() const { return baseFileName + ".CFG"; }
};

const Series& qdSeries();

}  // namespace tavo::shell
