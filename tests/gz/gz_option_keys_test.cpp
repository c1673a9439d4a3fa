// The option keys: their cycles from values of the cycle and from foreign ones, and what the
// option panel shows after each.
#include <gtest/gtest.h>

#include "gz_session.h"

namespace tavo::gz {
namespace {

using testing::GzSession;

// One press: the value before it and the value expected after it, of one type, so that floats are
// compared as floats without widening.
template <class T>
struct Step {
    T from, to;
};

// The step methods are called directly, without running the program, so a value that no key
// produces can be set before a step. Each row sets its own start and does not depend on the row
// before.
TEST(GzOptionKeys, CyclesStartAgainFromForeignValues) {
    platform::TestMachine m;
    GzProgram p(m);
    GzRadioOptions& o = p.RadioOptions;
    // The first element names its type and the braces after it take that type. 0.68, 1.3 and 2.0
    // form the cycle; 0.5 and 0.7 are not in it and give its first value, even 0.7, which lies
    // close to 0.68.
    for (const auto& [from, to] : {Step<float>{0.68f, 1.3f}, {1.3f, 2.0f}, {2.0f, 0.68f}, {0.5f, 0.68f}, {0.7f, 0.68f}}) {
        o.SCDLY = from;
        p.stepScanDelay();
        EXPECT_EQ(o.SCDLY, to) << "SCDLY " << from;
    }
    for (const auto& [from, to] : {Step<std::int16_t>{0, 30}, {30, 60}, {60, 120}, {120, 0}, {45, 0}}) {
        o.TOT = from;
        p.stepTimeOutTimer();
        EXPECT_EQ(o.TOT, to) << "TOT " << from;
    }
    for (const auto& [from, to] : {Step<std::int16_t>{100, 300}, {300, 100}, {250, 100}}) {
        o.XTIME = from;
        p.stepXmitNoAudio();
        EXPECT_EQ(o.XTIME, to) << "XTIME " << from;
    }
    // A number past 16 comes only from a file; it steps to 1 without running over.
    for (const auto& [from, to] : {Step<std::int16_t>{1, 2}, {15, 16}, {16, 1}, {20, 1}, {32767, 1}, {0, 1}}) {
        o.PIR = from;
        p.stepPriorityChannel();
        EXPECT_EQ(o.PIR, to) << "PIR " << from;
    }
    // The decoder time in tenths added in single precision; 1.0 from a file steps to 0.
    for (const auto& [from, to] : {Step<float>{0.5f, 0.6f}, {1.0f, 0}, {0.95f, 0}, {1.5f, 0}}) {
        // 0.95 would pass 1.0 with another tenth, so it gives 0 as 1.0 itself does.
        o.EXT = from;
        p.stepExtDecoderTime();
        EXPECT_EQ(o.EXT, to) << "EXT " << from;
    }
}

TEST(GzOptionKeys, TenPressesOfETakeTheDecoderTimeRoundToNone) {
    platform::TestMachine m;
    GzProgram p(m);
    const char* shown[] = {" .1", " .2", " .3", " .4", " .5", " .6", " .7", " .8", " .9"};
    for (const char* text : shown) {
        p.stepExtDecoderTime();
        // The step redraws its own row, so the panel can be read without a run. substr counts from
        // 0: position 50 is column 51, and 30 characters follow.
        EXPECT_EQ(m.row(5).substr(50), std::string("E  = Ext. decode time     =") + text) << text;
    }
    // Nine additions of 0.1 in single precision end slightly above 0.9f, so a comparison with 0.9f
    // would fail. The panel still shows .9, and the tenth press gives 0.
    EXPECT_EQ(p.RadioOptions.EXT, 0.9000001f);
    p.stepExtDecoderTime();
    EXPECT_EQ(p.RadioOptions.EXT, 0.0f);
    EXPECT_EQ(m.row(5).substr(50), "E  = Ext. decode time (None)  ");
}

TEST(GzOptionKeys, YesNoKeysTurnNIntoYAndAnythingElseIntoN) {
    for (const auto& row : {std::pair{"N", "Y"}, {"Y", "N"}, {"", "N"}, {"y", "N"}}) {
        // Named variables, because a lambda could not capture a structured binding before C++20.
        const char* const from = row.first;
        const char* const to = row.second;
        GzSession s;
        s.setUp([&] { s.p.RadioOptions.BM = s.p.RadioOptions.CHN1 = s.p.RadioOptions.OFPR = s.p.RadioOptions.OHS = from; });
        s.keys({"k", "c", "g", "o"});
        s.run();
        for (const std::string* option : {&s.p.RadioOptions.BM, &s.p.RadioOptions.CHN1, &s.p.RadioOptions.OFPR,
                                          &s.p.RadioOptions.OHS})
            EXPECT_EQ(*option, to) << "from [" << from << "]";
    }
}

TEST(GzOptionKeys, EachKeyChangesItsPanelRow) {
    struct Case {
        std::vector<std::string> keys;  // as typed: Caps Lock on swaps the case of letters
        int row;
        const char* shown;  // from column 51
    };
    const Case cases[] = {
        {{"s"}, 3, "S  = Scan Delay     (SEC) =1.3"},
        {{"s", "s"}, 3, "S  = Scan Delay     (SEC) =2.0"},
        {{"s", "s", "s", "s"}, 3, "S  = Scan Delay     (SEC) =1.3"},
        {{"t"}, 4, "T  = TX Time-Out    (SEC) = 30"},
        {{"t", "t", "t"}, 4, "T  = TX Time-Out    (SEC) =120"},
        {{"t", "t", "t", "t"}, 4, "T  = TX Time-Out Disabled     "},
        {{"e", "e", "e", "e", "e"}, 5, "E  = Ext. decode time     = .5"},
        {{"k"}, 6, "K  = Keyboard Beep        =  N"},
        {{"c"}, 7, "C  = Ch 1 on power up     =  Y"},
        {{"g"}, 8, "G  = Go to Pri if in Pri  =  N"},
        {{"x"}, 9, "X  = Xmit no audio (mSEC) =300"},
        {{"o"}, 10, "O  = Off-Hook Scan        =  Y"},
        {{"p"}, 11, "P  = Priority Channel     =  2"},
        {{"*", "*"}, 12, "*  = *Radio Range         =  1"},
    };
    // A new session for each case starts it from the defaults. The scan delay starts at 0.68, so
    // four presses go through 1.3, 2.0 and 0.68 to 1.3 again.
    for (const Case& c : cases) {
        GzSession s;
        for (const std::string& k : c.keys) s.m.keys().type(k);
        s.run();
        // Columns 51 to 80 are compared in full, so remains of a longer text shown before would
        // fail the case.
        EXPECT_EQ(s.m.row(c.row).substr(50), c.shown) << c.keys.front() << " x" << c.keys.size();
    }
}

TEST(GzOptionKeys, PAfterSixteenGivesOne) {
    GzSession s;
    // The start is channel 1, so 15 presses reach 16, the last of the cycle.
    for (int press = 1; press <= 15; ++press) s.keys({"p"});
    s.check([&] { EXPECT_EQ(s.at(11, 51, 30), "P  = Priority Channel     = 16"); });
    s.keys({"p"});
    s.run();
    EXPECT_EQ(s.p.RadioOptions.PIR, 1);
    EXPECT_EQ(s.at(11, 51, 30), "P  = Priority Channel     =  1");
}

// The first * arms the key and leaves the range alone; the second sets range 1 and disarms it.
// Starting from range 2 makes the effect of the second press visible.
TEST(GzOptionKeys, RangeKeyArmsThenEndsAtRangeOne) {
    GzSession s;
    s.setUp([&] { s.p.RadioOptions.RR = 2; });  // as an image or a file may bring it
    s.keys({"*"});
    s.check([&] {
        EXPECT_EQ(s.p.RangeKeyArmed, 1);
        EXPECT_EQ(s.p.RadioOptions.RR, 2);
        EXPECT_EQ(s.at(12, 51, 30), "*  = *Radio Range         =  2");
        EXPECT_EQ(s.attribute(12, 51), 0x0F);
        EXPECT_EQ(s.attribute(12, 54), 0x07);  // the separator stays normal
        EXPECT_EQ(s.attribute(12, 56), 0x0F);  // the label and value bright
        EXPECT_EQ(s.attribute(12, 80), 0x0F);
    });
    s.keys({"k", "t"});  // other option keys between the presses keep it armed
    s.check([&] {
        EXPECT_EQ(s.p.RangeKeyArmed, 1);
        EXPECT_EQ(s.attribute(12, 56), 0x0F);
    });
    s.keys({"*"});
    s.check([&] {
        EXPECT_EQ(s.p.RangeKeyArmed, 0);
        EXPECT_EQ(s.p.RadioOptions.RR, 1);
        EXPECT_EQ(s.at(12, 51, 30), "*  = *Radio Range         =  1");
        EXPECT_EQ(s.attribute(12, 56), 0x07);
    });
    s.keys({"*", "*"});  // from range 1 it stays at 1
    s.run();
    EXPECT_EQ(s.p.RadioOptions.RR, 1);
    EXPECT_TRUE(s.m.keys().finished());
}

}  // namespace
}  // namespace tavo::gz
