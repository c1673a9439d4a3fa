// The configuration screen: title, Name and Serial #, the 16-channel table, the option panel
// and the key menu.
#include <string>
#include <utility>

#include "gz/gz_channel_page.h"
#include "gz/gz_program.h"
#include "platform/using_format.h"
#include "shell/panel_lines.h"

namespace tavo::gz {

using platform::formatUsing;

namespace {

// Left edge of both the option rows, 2 to 12, and the key menu from row 13, so the two blocks move
// together when it changes.
constexpr int kPanelColumn = 51;

}  // namespace

// Ends both transfers as well. Because it empties DevicePresence, and a transfer goes ahead only
// on "T", the radio has to be found anew after each redraw.
void GzProgram::drawMainScreen() {
    platform::Console& screen = pc.screen();
    screen.cls();
    DevicePresence = "";
    screen.color(7, 0);
    screen.locate(1, 1);
    screen.setCursorVisible(true);
    screen.print("TAVO GZ Programmer Version " + series.programVersion);
    shell::drawMemoFieldsRow(*this);
    screen.color(15, 0);
    screen.locate(4, 1);
    screen.print("         Receive     Rcv   Transmit    Xmit ");
    screen.locate(5, 1);
    screen.print(" CH      Freq.(MHz)  Tone  Freq.(MHz)  Tone ");

    // These rows show the keys but do not bind them: the letters run through kCommandKeys in
    // gz_startup.cpp and Ins through kScanCodes, so a changed key needs a change in both places.
    static const std::pair<std::string, std::string> kMenu[] = {
        {"=", "Simplex (TX=RX)"},
        {"H", "Help"},
        {"/", "Change Com port   "},
        {"F", "File Utilities    "},
        {"R", "Read from GZ/GWZ"},
        {"W", "Write to GZ/GWZ"},
        {"Q", "Quit & return to DOS"},
        {"-", "Delete Channel"},
        {"Ins", "Insert Blank Channel"},
    };
    shell::writeKeyMenu(screen, 13, kPanelColumn, kMenu);

    drawRadioOptions();
    screen.locate(25, 21);
    screen.print("(Configuration Menu)");
    drawChannelTable();
}

void GzProgram::drawChannelTable() {
    shell::drawWholeChannelTable(*this, gzChannelPage());
}

void GzProgram::drawRadioOptions() {
    platform::Console& screen = pc.screen();
    const GzRadioOptions& o = RadioOptions;
    screen.color(7, 0);
    // An empty name prints nothing here and erases nothing, so a name already shown goes away only
    // with a cleared screen.
    if (!CurrentFileName.empty()) {
        screen.locate(1, 55);
        screen.print("    " + CurrentFileName + "  in use");
    }
    screen.locate(2, kPanelColumn);
    screen.color(15, 0);
    screen.print("Key   Press to toggle option:");

    // The key is the label's first character.
    const auto row = [&](int r, const std::string& labelAndValue, bool armed = false) {
        // "Scan Delay" yields S, the key that kCommandKeys maps to stepScanDelay. Rewording a
        // label's first letter changes the key shown, not the key that works.
        shell::writeOptionRow(screen, r, kPanelColumn, labelAndValue.substr(0, 1), labelAndValue, armed);
    };
    row(3, "Scan Delay     (SEC) =" + formatUsing("#.#", {double(o.SCDLY)}));
    // Rows are printed over the old ones, so both forms of a row have the same width: "TX Time-Out
    // Disabled" with its five blanks is 25 characters, as are the 22 of the other label and three
    // digits. The next row keeps to 25 too.
    row(4, o.TOT == 0 ? "TX Time-Out Disabled     " : "TX Time-Out    (SEC) =" + formatUsing("###", {double(o.TOT)}));
    row(5, o.EXT == 0 ? "Ext. decode time (None)  " : "Ext. decode time     =" + formatUsing(" .#", {double(o.EXT)}));
    row(6, "Keyboard Beep        =  " + o.BM);
    row(7, "Ch 1 on power up     =  " + o.CHN1);
    row(8, "Go to Pri if in Pri  =  " + o.OFPR);
    row(9, "Xmit no audio (mSEC) =" + formatUsing("###", {double(o.XTIME)}));
    row(10, "Off-Hook Scan        =  " + o.OHS);
    row(11, "Priority Channel     = " + formatUsing("##", {double(o.PIR)}));
    row(12, "*Radio Range         =" + formatUsing("  #", {double(o.RR)}), RangeKeyArmed == 1);
}

}  // namespace tavo::gz
