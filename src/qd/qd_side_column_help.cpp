// The help boxes that stand over the option panel while the cursor is in the Alpha or the
// DTMF column.
#include <initializer_list>
#include <string>
#include <utility>

#include "qd/qd_program.h"

namespace tavo::qd {

namespace {

// Lays a help text over the option panel: both public methods blank the panel's rows through
// startHelpBox, write a bright heading on row 2 and add the body through printLines. Nothing here
// brings the panel back; that takes a call of drawRadioOptions, as the row keys make for the DTMF
// column.
constexpr int kPanelColumn = 51;

void startHelpBox(platform::Console& screen, const std::string& currentFileName, int lastRow) {
    screen.color(7, 0);
    if (!currentFileName.empty()) {
        screen.locate(1, 61);
        screen.print(currentFileName + " in use");
    }
    // 30 blanks from column 51 reach column 80, the panel's full width. Panel rows below lastRow
    // stay visible.
    for (int row = 2; row <= lastRow; ++row) {
        screen.locate(row, kPanelColumn);
        screen.print(std::string(30, ' '));
    }
}

void printLines(platform::Console& screen, std::initializer_list<std::pair<int, const char*>> lines) {
    // The heading leaves the colour at bright 15, so the body has to set 7 again.
    screen.color(7, 0);
    for (const auto& [row, text] : lines) {
        screen.locate(row, kPanelColumn);
        screen.print(text);
    }
}

}  // namespace

void QdProgram::showAlphaFieldHelp() {
    platform::Console& screen = pc.screen();
    startHelpBox(screen, CurrentFileName, 20);
    screen.locate(2, kPanelColumn);
    screen.color(15, 0);
    screen.print(" Tab moves to frequency field ");
    printLines(screen, {{4, " Characters that can be used: "},
                        {5, " Numbers 0 through 9"},
                        {6, " All 26 CAPITAL letters"},
                        {7, " Space (Blank)"},
                        {8, " Special: + - / \\ _ ? $"}});
}

// Blanks one row fewer than the Alpha help, so the File Utilities line on row 20 stays readable.
void QdProgram::showDtmfFieldHelp() {
    platform::Console& screen = pc.screen();
    startHelpBox(screen, CurrentFileName, 19);
    screen.locate(2, kPanelColumn);
    screen.color(15, 0);
    screen.print("Left arrow moves to BCL field");
    printLines(screen, {{4, " Characters that can be used: "},
                        {5, " Numbers 0 through 9"},
                        {6, " Special: # *"},
                        {9, "    Note: # = the 'ZL' button"},
                        {10, "          * = the 'Man' button"}});
}

}  // namespace tavo::qd
