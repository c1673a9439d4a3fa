// The configuration screen: title, Name and Serial #, column heads, one page of 20 channels
// and the option panel.
#include <string>

#include "platform/using_format.h"
#include "qd/qd_channel_page.h"
#include "qd/qd_program.h"
#include "shell/panel_lines.h"

namespace tavo::qd {

using platform::formatUsing;

namespace {

// Paints the configuration screen from the state held in QdProgram. drawMainScreen clears the
// screen and writes title and column heads, then leaves the grid to drawChannelTable and the panel
// on the right, from column 51, to drawRadioOptions. The panel can also be repainted alone, as the
// row keys do on leaving the DTMF column; it clears nothing first, so its texts must cover what
// stood there before.
constexpr int kPanelColumn = 51;

}  // namespace

void QdProgram::drawMainScreen() {
    platform::Console& screen = pc.screen();
    screen.cls();
    // Forgets a unit found earlier. The write passes its detection step only with "T" here, so
    // presence has to be established again after each full redraw.
    DevicePresence = "";
    screen.color(7, 0);
    screen.locate(1, 1);
    screen.printLine("TAVO QDW Programmer Version " + series.programVersion);
    shell::drawMemoFieldsRow(*this);
    screen.locate(3, 1);
    screen.print("            Receive Rcv  Transmit Xmit TX BCL    ");
    screen.locate(4, 1);
    screen.print("CH  Alpha    Freq.  Tone  Freq.   Tone PWR   DTMF");
    drawChannelTable();
    drawRadioOptions();
}

void QdProgram::drawChannelTable() {
    const shell::ChannelPageShape& page = qdChannelPage();
    shell::fillCellPositionsOnce(*this, page);
    clearLowPowerFlagsOfRange3();

    // The painters take the page as a negative number counted from -1: with 20 rows a page, first
    // channel 1 gives -1 and first channel 21 gives -((21 - 1) / 20 + 1) = -2.
    const std::int16_t pageOfCursor = static_cast<std::int16_t>(-((PageFirstChannel - 1) / page.rowsPerPage() + 1));
    std::int16_t result = 0;
    std::int16_t pageCode = pageOfCursor;
    lowLevel.paintChannelPage(shell::ChannelPageLayout::display(page), result, CellGrid.cells(), pageCode);

    std::string tags, digits;
    // Entry 0 is no channel, so the join starts at 1. The strings carry no separators: a channel's
    // place follows from the widths before it, and one tag of another length would shift all later
    // ones.
    for (std::size_t channel = 1; channel <= kChannels; ++channel) {
        tags += AlphaTag[channel];
        digits += DtmfDigits[channel];
    }
    // Set anew so that the name columns get the same page as the grid, whatever the first call
    // left in the variable.
    pageCode = pageOfCursor;
    lowLevel.paintNameColumns(page, qdNameColumns(), tags, pageCode, digits);
}

// Changes the grid itself, not just its picture: flags cleared in range 3 do not come back when
// another range is chosen. It runs before the grid is painted, so the page shows the cleared
// values.
void QdProgram::clearLowPowerFlagsOfRange3() {
    if (RadioOptions.RR != 3) return;
    for (int channel = 1; channel <= kChannels; ++channel) CellGrid.at(column::LowPower, channel) = 0;
}

void QdProgram::drawRadioOptions() {
    platform::Console& screen = pc.screen();
    const QdRadioOptions& o = RadioOptions;
    screen.color(7, 0);
    if (!CurrentFileName.empty()) {
        screen.locate(1, 61);
        screen.print(CurrentFileName + " in use");
    }
    screen.locate(2, kPanelColumn);
    screen.color(15, 0);
    screen.print("Key   Press to toggle option:");

    auto keyed = [&](int row, const std::string& key, const std::string& rest) {
        shell::writeKeyed(screen, row, kPanelColumn, key, rest);
    };
    auto line = [&](int row, char key, const std::string& label, const std::string& value = "") {
        shell::writeOptionRow(screen, row, kPanelColumn, std::string(1, key), label + value);
    };
    // Anything but "Y", an empty value included, shows as "N".
    auto yesNo = [](const std::string& value) { return value == "Y" ? std::string("Y") : std::string("N"); };

    line(3, 'I', "Zendral Chan         = ", formatUsing("##", {double(o.ZL)}));
    // TOT is held in seconds and shown in minutes above 60: 60 prints as 60 seconds, 180 as 3
    // minutes, and 0 means no time-out.
    if (o.TOT == 0)
        line(4, 'T', "TX Time-Out Disabled     ");
    else if (o.TOT <= 60)
        line(4, 'T', "TX Time-Out    (SEC) =", formatUsing("###", {double(o.TOT)}));
    else
        line(4, 'T', "TX Time-Out   (MINS) =", formatUsing(" ##", {double(o.TOT) / 60.0}));
    line(5, 'S', "Scan Delay     (SEC) =", formatUsing("#.#", {double(o.SCDLY)}));
    line(6, 'P', "Priority Delay (SEC) =", formatUsing("  #", {double(o.PRDLY)}));
    line(7, 'K', "Keyboard Beep        =  ", yesNo(o.KBEEP));
    line(8, 'A', "Areas (Number of)    =", formatUsing(" ##", {double(o.MAXAREA)}));
    line(9, 'G', "Go to Pri if in Pri  =  ", o.OFPR);
    keyed(10, "!  ", "= Priority = ZL        =  " + o.A1PZL);
    line(11, 'O', "Off-Hook Scan        =  ", o.OHS);
    line(12, 'C', "Ch 1 on Power-up     =  ", o.CHN1);
    line(13, 'X', "Xmit no audio (mSEC) =", formatUsing("###", {double(o.XTIME)}));
    // A delay of 0 stands for DTMF switched off and wins over SDTMF, which only matters once the
    // delay is not 0.
    if (o.DTMFDLY == 0)
        line(14, 'D', "DTMF not sent on PTT     ");
    else
        line(14, 'D', o.SDTMF == "Y" ? "DTMF sent on every PTT" : "DTMF sent on first PTT");
    if (o.DTMFDLY == 0) {
        // Row 15 has no text in this case, so 30 blanks wipe the delay line of an earlier paint.
        screen.locate(15, kPanelColumn);
        screen.color(7, 0);
        screen.print(std::string(30, ' '));
    } else {
        // The delay is held in milliseconds. ".##" has no digit place before the point, so 250
        // prints as .25 but 1000 needs its own text.
        keyed(15, "]  ", "= DTMF sent W/DLY (SEC)=" +
                             (o.DTMFDLY == 1000 ? std::string("1.0")
                                                : formatUsing(".##", {double(o.DTMFDLY) / 1000.0})));
    }
    keyed(16, "~  ", "= Last Man. Ch = Pri   =  " + o.LMCP);
    keyed(17, "[  ", o.MESSAGE == "Y" ? "= Message '*' active    " : "= Message '*' in-active ");
    shell::writeOptionRow(screen, 18, kPanelColumn, "*", "*Radio Range         =" + formatUsing("  #", {double(o.RR)}),
                          RangeKeyArmed == 1);
    keyed(19, "= ", " = Simplex (TX=RX)");
    line(20, 'F', "File Utilities");
    keyed(21, "H,/", "= Help, Change Com port ");
    keyed(22, "R,W", "= Read,Write QD/XT7200");
    keyed(23, "Q,-,Ins", "= Quit,Del or Insert Ch");
    screen.locate(25, 21);
    screen.print("(Configuration Menu)");
}

}  // namespace tavo::qd
