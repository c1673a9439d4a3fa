// The configuration screen's parts that the start-up defaults do not show.
#include <gtest/gtest.h>

#include <functional>

#include "platform/test_machine.h"
#include "support/screen_rows.h"
#include "gz/gz_program.h"

namespace tavo::gz {
namespace {

using Screen = tavo::testing::DrawnScreen<GzProgram>;

TEST(GzScreen, NameSerialAndTheFileInUse) {
    Screen s;
    s.p.drawMainScreen();
    EXPECT_EQ(s.m.row(1).substr(54), std::string(26, ' '));  // no file in use: nothing there
    s.p.MemoFields = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "0123456789012"};
    s.p.CurrentFileName = "GZNPC.CFG";
    s.p.drawMainScreen();
    EXPECT_EQ(s.at(2, 1, 50), "Name: FGHIJKLMNOPQRSTUVWXYZ Serial #: 23456789012 ");
    EXPECT_EQ(s.m.row(1).substr(54), "    GZNPC.CFG  in use     ");
}

TEST(GzScreen, OptionRowsOfValuesTheKeysDoNotShowAtStart) {
    Screen s;
    GzRadioOptions& o = s.p.RadioOptions;
    o.TOT = 120;
    o.EXT = 0.5f;
    o.SCDLY = 2.0f;
    o.PIR = 16;
    o.XTIME = 300;
    o.RR = 2;
    o.BM = "N";
    s.p.drawMainScreen();
    EXPECT_EQ(s.m.row(3).substr(50), "S  = Scan Delay     (SEC) =2.0");
    EXPECT_EQ(s.m.row(4).substr(50), "T  = TX Time-Out    (SEC) =120");
    EXPECT_EQ(s.m.row(5).substr(50), "E  = Ext. decode time     = .5");
    EXPECT_EQ(s.m.row(6).substr(50), "K  = Keyboard Beep        =  N");
    EXPECT_EQ(s.m.row(9).substr(50), "X  = Xmit no audio (mSEC) =300");
    EXPECT_EQ(s.m.row(11).substr(50), "P  = Priority Channel     = 16");
    EXPECT_EQ(s.m.row(12).substr(50), "*  = *Radio Range         =  2");
    // Each label is as long as the others, so a redraw leaves nothing of the row before.
    o.TOT = 0;
    o.EXT = 0;
    s.p.drawRadioOptions();
    EXPECT_EQ(s.m.row(4).substr(50), "T  = TX Time-Out Disabled     ");
    EXPECT_EQ(s.m.row(5).substr(50), "E  = Ext. decode time (None)  ");
}

// A value too wide for its field, as an import may store it, is written in full behind "%"
// and cut at column 80: nothing of it reaches the row below, where the grid goes on.
TEST(GzScreen, AValueTooWideForItsFieldStopsAtTheEndOfItsRow) {
    struct Case {
        const char* what;
        std::function<void(GzRadioOptions&)> set;
        int row;
        const char* panelRow;
    };
    const Case cases[] = {
        {"RR", [](GzRadioOptions& o) { o.RR = 119; }, 12, "*  = *Radio Range         =  %"},
        {"PIR", [](GzRadioOptions& o) { o.PIR = 100; }, 11, "P  = Priority Channel     = %1"},
        {"XTIME", [](GzRadioOptions& o) { o.XTIME = 5000; }, 9, "X  = Xmit no audio (mSEC) =%50"},
    };
    for (const Case& c : cases)
        tavo::testing::expectOnlyPanelRowDiffers<Screen>(c.set, [](GzRadioOptions&) {}, c.row, c.panelRow, c.what);
}

TEST(GzScreen, ChannelTableAndItsPlacesFilledOnce) {
    Screen s;
    s.p.CellGrid[16] = 1740000;  // receive frequency of channel 16
    s.p.CellGrid[32] = 50;       // its receive tone code
    s.p.CellGrid[49] = 7;        // transmit tone code of channel 1
    s.p.drawMainScreen();
    EXPECT_EQ(s.m.row(7).substr(0, 44), " 01         None      00      None      07  ");
    EXPECT_EQ(s.m.row(22).substr(0, 44), " 16       174.0000    50      None      00  ");
    const std::pair<int, float> places[] = {{1, 7.11f}, {16, 22.11f}, {17, 7.22f}, {33, 7.29f}, {49, 7.40f}, {64, 22.40f}};
    for (const auto& [cell, place] : places)
        EXPECT_EQ(s.p.CellPositionTable[static_cast<std::size_t>(cell)], place) << cell;
    s.p.CellPositionTable[1] = 9.09f;
    s.p.drawChannelTable();
    EXPECT_EQ(s.p.CellPositionTable[1], 9.09f);
}

TEST(GzScreen, ACursorOffTheGridShowsNothing) {
    Screen s;
    s.p.drawMainScreen();
    const std::string before = s.m.screenText();
    for (const int cell : {0, -5, 65, 32000}) {
        s.p.CursorCell = static_cast<std::int16_t>(cell);
        s.p.showCellValue(1500000);
        EXPECT_EQ(s.m.screenText(), before) << cell;
    }
}

}  // namespace
}  // namespace tavo::gz
