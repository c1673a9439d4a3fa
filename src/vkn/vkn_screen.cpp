// The configuration screen: title, Name and Serial #, the 20-channel table, the option panel
// and the key menu, which names the radio model of the range.
#include <string>
#include <utility>
#include <vector>

#include "platform/using_format.h"
#include "shell/panel_lines.h"
#include "vkn/vkn_channel_page.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {

using platform::formatUsing;

namespace {

// Left edge of the key menu and the option rows. A row of 29 blanks from here ends in column 79
// and so stays off the last column of an 80-column screen.
constexpr int kPanelColumn = 51;

// Empty for a range outside 1 to 3, which makes drawMainScreen leave out both radio lines.
std::string modelOfRange(std::int16_t radioRange) {
    switch (radioRange) {
    case 1: return "VKN800";
    case 2: return "VKN800E";
    case 3: return "VKN700";
    default: return "";
    }
}

}  // namespace

void VknProgram::drawMainScreen() {
    platform::Console& screen = pc.screen();
    screen.cls();
    // Forgets the last poll: until a new one stores "T", a transfer ends at the page that says the
    // unit is not detected.
    DevicePresence = "";
    // The cursor stays hidden while the screen is drawn; the cell editor shows it again.
    screen.setCursorVisible(false);
    screen.color(7, 0);
    screen.locate(1, 1);
    screen.print("TAVO  VKN  Programmer Version " + series.programVersion);
    shell::drawMemoFieldsRow(*this);
    screen.color(15, 0);
    screen.locate(3, 1);
    screen.print("     Xmit   Receive     Rcv    Transmit    Xmit ");
    screen.locate(4, 1);
    screen.print(" CH  Pwr.   Freq.(MHz)  Tone   Freq.(MHz)  Tone ");

    // A line that a range does not have takes no row.
    std::vector<std::pair<std::string, std::string>> menu = {
        {"=", "Simplex (TX=RX)"},        {"H", "Help"}, {"U", "Upload from Programmer"},
        {"D", "Download to Programmer"}, {"/", "Change Com port "}, {"F", "File Utilities"},
    };
    // Read from RadioOptions at each full redraw, so a change of range shows here only after
    // drawMainScreen runs again.
    const std::string model = modelOfRange(RadioOptions.RR);
    if (!model.empty()) {
        menu.push_back({"R", "Read from " + model});
        menu.push_back({"W", "Write  to " + model});
    }
    menu.insert(menu.end(), {{"Q", "Quit & return to DOS"}, {"-", "Delete Channel"}, {"Ins", "Insert Blank Channel"}});
    // Starts right below the option panel, whose last row is 10. The menu has 11 entries with a
    // known model and 9 without.
    shell::writeKeyMenu(screen, 11, kPanelColumn, menu);

    drawRadioOptions();
    screen.locate(25, 21);
    screen.print("(Configuration Menu)");
    drawChannelTable();
}

void VknProgram::drawChannelTable() {
    shell::drawWholeChannelTable(*this, vknChannelPage());
}

// Draws over what is on the screen without clearing it, so a text that can change has to cover the
// one before it.
void VknProgram::drawRadioOptions() {
    platform::Console& screen = pc.screen();
    const VknRadioOptions& o = RadioOptions;
    screen.setCursorVisible(false);
    screen.color(7, 0);
    // An empty name does not erase an older one here; that takes the cls of drawMainScreen.
    if (!CurrentFileName.empty()) {
        screen.locate(1, 57);
        screen.print(CurrentFileName + " in use");
    }
    screen.locate(2, 50);
    screen.color(15, 0);
    screen.print(" Key   Press to toggle option:");

    const auto row = [&](int r, const std::string& key, const std::string& labelAndValue, bool armed = false) {
        shell::writeOptionRow(screen, r, kPanelColumn, key, labelAndValue, armed);
    };
    row(3, "I", "Zendral Chan.        = " + formatUsing("##", {double(o.ZL)}));
    // Both texts are 25 characters long, 20 + 5 blanks against 22 + 3 digits, so either one covers
    // the other completely.
    row(4, "T", o.TOT == 0 ? "TX Time-Out Disabled     " : "TX Time-Out    (SEC) =" + formatUsing("###", {double(o.TOT)}));
    row(5, "S", "Scan Delay     (SEC) =" + formatUsing("#.#", {double(o.SCDLY)}));
    row(6, "M", "Mode Beep            =  " + o.BM);
    row(7, "B", "Busy Chan. Lockout   =  " + o.BCL);
    // Range 1 has neither priority option.
    if (o.RR > 1) {
        row(8, "G", "Goto (TX) Pri(if on) =  " + o.XPRG);
        row(9, "!", "Priority = ZL        =  " + o.PPRG);
    } else {
        // When only the options are redrawn, nothing else would remove the two rows left over from
        // range 2 or 3.
        for (int blankRow : {8, 9}) {
            screen.locate(blankRow, kPanelColumn);
            screen.print(std::string(29, ' '));
        }
    }
    // Drawn as armed only while RangeKeyArmed is 1; the other rows take the default and are not
    // armed.
    row(10, "*", "*Radio Range         =" + formatUsing("  #", {double(o.RR)}), RangeKeyArmed == 1);
}

}  // namespace tavo::vkn
