// The option keys: their cycles from values of the cycle and from foreign ones, and what the
// option panel shows after each.
#include <gtest/gtest.h>

#include "vkn_session.h"

namespace tavo::vkn {
namespace {

using testing::VknSession;

TEST(VknOptionKeys, CyclesStartAgainFromForeignValues) {
    platform::TestMachine m;
    VknProgram p(m);
    for (const auto& [from, to] : {std::pair<std::int16_t, std::int16_t>{0, 16}, {16, 32}, {32, 65}, {65, 0}, {20, 0}}) {
        p.RadioOptions.TOT = from;
        p.stepTimeOutTimer();
        EXPECT_EQ(p.RadioOptions.TOT, to) << "TOT " << from;
    }
    for (const auto& [from, to] : {std::pair{0.5f, 1.0f}, {1.0f, 2.0f}, {2.0f, 4.0f}, {4.0f, 0.5f}, {3.0f, 0.5f}}) {
        p.RadioOptions.SCDLY = from;
        p.stepScanDelay();
        EXPECT_EQ(p.RadioOptions.SCDLY, to) << "SCDLY " << from;
    }
    for (const auto& [from, to] : {std::pair<std::int16_t, std::int16_t>{1, 2}, {19, 20}, {20, 1}, {32, 1}, {-7, 1}}) {
        p.RadioOptions.ZL = from;
        p.stepZlChannel();
        EXPECT_EQ(p.RadioOptions.ZL, to) << "ZL " << from;
    }
}

TEST(VknOptionKeys, EachKeyChangesItsPanelRow) {
    struct Case {
        std::vector<std::string> keys;  // as typed: Caps Lock on swaps the case of letters
        int row;
        const char* shown;  // from column 51
    };
    const Case cases[] = {
        {{"i"}, 3, "I  = Zendral Chan.        =  2"},
        {{"t"}, 4, "T  = TX Time-Out    (SEC) = 16"},
        {{"t", "t", "t"}, 4, "T  = TX Time-Out    (SEC) = 65"},
        {{"t", "t", "t", "t"}, 4, "T  = TX Time-Out Disabled     "},
        {{"s"}, 5, "S  = Scan Delay     (SEC) =1.0"},
        {{"s", "s", "s"}, 5, "S  = Scan Delay     (SEC) =4.0"},
        {{"m"}, 6, "M  = Mode Beep            =  N"},
        {{"b"}, 7, "B  = Busy Chan. Lockout   =  Y"},
        {{"g"}, 8, "G  = Goto (TX) Pri(if on) =  Y"},
        {{"!"}, 9, "!  = Priority = ZL        =  Y"},
        {{"*", "*"}, 10, "*  = *Radio Range         =  3"},
    };
    for (const Case& c : cases) {
        VknSession s;
        for (const std::string& k : c.keys) s.m.keys().type(k);
        s.run();
        EXPECT_EQ(s.at(c.row, 51, 30), c.shown) << c.keys.front() << " x" << c.keys.size();
    }
}

TEST(VknOptionKeys, RangeKeyArmsThenStepsAndTheScreenFollows) {
    VknSession s;
    s.setUp([&] { s.p.RadioOptions.RR = 3; });
    s.keys({"*"});
    s.check([&] {
        EXPECT_EQ(s.p.RangeKeyArmed, 1);
        EXPECT_EQ(s.p.RadioOptions.RR, 3);
        EXPECT_EQ(s.at(10, 51, 30), "*  = *Radio Range         =  3");
        EXPECT_EQ(s.attribute(10, 56), 0x0F);  // the row is bright, its separator not
        EXPECT_EQ(s.attribute(10, 54), 0x07);
        EXPECT_EQ(s.at(17, 51, 30), "R  = Read from VKN700         ");
    });
    s.keys({"g", "*"});  // other keys between the presses leave it armed
    s.check([&] {
        EXPECT_EQ(s.p.RangeKeyArmed, 0);
        EXPECT_EQ(s.p.RadioOptions.RR, 1);
        EXPECT_EQ(s.attribute(10, 56), 0x07);
        EXPECT_EQ(s.at(17, 51, 30), "R  = Read from VKN800         ");
        EXPECT_EQ(s.at(18, 51, 30), "W  = Write  to VKN800         ");
        // Range 1 has no priority options: their rows stay blank, though G still changes XPRG.
        EXPECT_EQ(s.at(8, 51, 30), std::string(30, ' '));
        EXPECT_EQ(s.at(9, 51, 30), std::string(30, ' '));
        EXPECT_EQ(s.p.RadioOptions.XPRG, "Y");
    });
    s.keys({"g", "*", "*"});
    s.run();
    EXPECT_EQ(s.p.RadioOptions.RR, 2);
    EXPECT_EQ(s.at(8, 51, 30), "G  = Goto (TX) Pri(if on) =  N");
}

}  // namespace
}  // namespace tavo::vkn
