// The help boxes that stand over the option panel while the cursor is in the Alpha or the
// DTMF column.
#include <initializer_list>
#include <string>
#include <utility>

#include "qd/qd_program.h"

namespace tavo::qd {

namespace {

constexpr int kPanelColumn = 51;

// Blanks rows 2 to lastRow of the panel, puts the bright heading on row 2 and the lines below.
void showHelpBox(platform::Console& screen, const std::string& currentFileName, int lastRow,
                 const char* heading, std::initializer_list<std::pair<int, const char*>> lines) {
    screen.color(7, 0);
    if (!currentFileName.empty()) {
        screen.locate(1, 61);
        screen.print(currentFileName + " in use");
    }
    for (int row = 2; row <= lastRow; ++row) {
        screen.locate(row, kPanelColumn);
        screen.print(std::string(30, ' '));
    }
    screen.locate(2, kPanelColumn);
    screen.color(15, 0);
    screen.print(heading);
    screen.color(7, 0);
    for (const auto& [row, text] : lines) {
        screen.locate(row, kPanelColumn);
        screen.print(text);
    }
}

}  // namespace

void QdProgram::showAlphaFieldHelp() {
    showHelpBox(pc.screen(), CurrentFileName, 20, " Tab moves to frequency field ",
                {{4, " Characters that can be used: "},
                 {5, " Numbers 0 through 9"},
                 {6, " All 26 CAPITAL letters"},
                 {7, " Space (Blank)"},
                 {8, " Special: + - / \\ _ ? $"}});
}

void QdProgram::showDtmfFieldHelp() {
    showHelpBox(pc.screen(), CurrentFileName, 19, "Left arrow moves to BCL field",
                {{4, " Characters that can be used: "},
                 {5, " Numbers 0 through 9"},
                 {6, " Special: # *"},
                 {9, "    Note: # = the 'ZL' button"},
                 {10, "          * = the 'Man' button"}});
}

}  // namespace tavo::qd
