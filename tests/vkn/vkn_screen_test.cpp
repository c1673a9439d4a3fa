// The configuration screen's parts that the start-up defaults do not show.
#include <gtest/gtest.h>

#include <functional>

#include "platform/test_machine.h"
#include "support/screen_rows.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {
namespace {

using Screen = tavo::testing::DrawnScreen<VknProgram>;

TEST(VknScreen, KeyMenuFollowsTheRangeAndLosesItsModelLinesOutsideTheRanges) {
    for (const auto& [range, readLine] : {std::pair<std::int16_t, const char*>{1, "R  = Read from VKN800"},
                                          {2, "R  = Read from VKN800E"}, {3, "R  = Read from VKN700"}}) {
        Screen s;
        s.p.RadioOptions.RR = range;
        s.p.drawMainScreen();
        EXPECT_EQ(s.m.row(17).substr(50), std::string(readLine) + std::string(30 - std::string(readLine).size(), ' '));
        EXPECT_EQ(s.at(21, 51, 25), "Ins= Insert Blank Channel");
        EXPECT_EQ(s.at(22, 51, 25), "ARROWS = Moves the Cursor");
    }
    Screen s;
    s.p.RadioOptions.RR = 5;  // only a file can bring it
    s.p.drawMainScreen();
    EXPECT_EQ(s.at(17, 51, 25), "Q  = Quit & return to DOS");
    EXPECT_EQ(s.at(19, 51, 25), "Ins= Insert Blank Channel");
    EXPECT_EQ(s.at(20, 51, 25), "ARROWS = Moves the Cursor");
    EXPECT_EQ(s.at(10, 51, 30), "*  = *Radio Range         =  5");
}

// A value too wide for its field, as an import may store it, is written in full behind "%"
// and cut at column 80: nothing of it reaches the row below, where the grid goes on. (A range
// outside 1 to 3 takes the key menu's model lines away, so it is set against another such.)
TEST(VknScreen, AValueTooWideForItsFieldStopsAtTheEndOfItsRow) {
    struct Case {
        const char* what;
        std::function<void(VknRadioOptions&)> set, setFitting;
        int row;
        const char* panelRow;
    };
    const auto none = [](VknRadioOptions&) {};
    const Case cases[] = {
        {"RR", [](VknRadioOptions& o) { o.RR = 10; }, [](VknRadioOptions& o) { o.RR = 5; }, 10,
         "*  = *Radio Range         =  %"},
        {"ZL", [](VknRadioOptions& o) { o.ZL = 100; }, none, 3, "I  = Zendral Chan.        = %1"},
        {"TOT", [](VknRadioOptions& o) { o.TOT = 1000; }, [](VknRadioOptions& o) { o.TOT = 65; }, 4,
         "T  = TX Time-Out    (SEC) =%10"},
    };
    for (const Case& c : cases)
        tavo::testing::expectOnlyPanelRowDiffers<Screen>(c.set, c.setFitting, c.row, c.panelRow, c.what);
}

TEST(VknScreen, NameSerialAndTheFileInUse) {
    Screen s;
    s.p.MemoFields = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "0123456789012"};
    s.p.CurrentFileName = "XT72PC.CFG";
    s.p.RadioOptions.TOT = 65;
    s.p.drawMainScreen();
    EXPECT_EQ(s.at(2, 1, 50), "Name: FGHIJKLMNOPQRSTUVWXYZ Serial #: 23456789012 ");
    EXPECT_EQ(s.at(1, 57, 17), "XT72PC.CFG in use");
    EXPECT_EQ(s.at(4, 51, 30), "T  = TX Time-Out    (SEC) = 65");
}

TEST(VknScreen, ChannelTableAndItsPlacesFilledOnce) {
    Screen s;
    s.p.CellGrid[1] = 1;             // low power on channel 1
    s.p.CellGrid[40] = 4500125;      // receive frequency of channel 20
    s.p.CellGrid[60] = 754;          // its receive tone code
    s.p.drawMainScreen();
    EXPECT_EQ(s.m.row(5).substr(0, 48), " 01    L      None      000      None      000  ");
    EXPECT_EQ(s.m.row(24).substr(0, 48), " 20    H    450.0125    754      None      000  ");
    const std::pair<int, float> places[] = {{1, 5.08f}, {21, 5.13f}, {41, 5.25f}, {61, 5.32f}, {81, 5.44f}, {100, 24.44f}};
    for (const auto& [cell, place] : places) EXPECT_FLOAT_EQ(s.p.CellPositionTable[static_cast<std::size_t>(cell)], place) << cell;
    s.p.CellPositionTable[1] = 9.09f;
    s.p.drawChannelTable();
    EXPECT_EQ(s.p.CellPositionTable[1], 9.09f);
}

}  // namespace
}  // namespace tavo::vkn
