/*
 * Checks the tone code tables twice: first as rows of text, then on the screen by paging through
 * the help from the menu. The table tests need only a program with its built-in tables filled and
 * never start it. The help test starts the program, and its keys and checks form one script in
 * which each Enter turns a page, so a check belongs to the page reached by the keys before it.
 */
#include "qd/qd_help_pages.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/keyboard.h"
#include "platform/test_machine.h"
#include "qd/qd_tone_code_tables.h"
#include "shell/tone_code_pages.h"
#include "support/screen_rows.h"

namespace tavo::qd {
namespace {

namespace key = platform::key;
using platform::kSecond;
using platform::TestMachine;

using tavo::testing::padded;

struct Tables {
    Tables() { program.fillBuiltInTables(); }
    TestMachine machine;
    QdProgram program{machine};
};

TEST(QdToneCodeTables, FirstRowsReadAsOnThePages) {
    Tables t;
    const auto ctcss = ctcssTableRows(t.program.ToneTable);
    ASSERT_EQ(ctcss.size(), 10u);
    EXPECT_EQ(ctcss[0], "     001 =  67.0    011 =  97.4    021 = 136.5    031 = 192.8    041 = 165.5");
    EXPECT_EQ(ctcss[9], "     010 =  94.8    020 = 131.8    030 = 186.2    040 = 159.8    050 = 254.1");

    const auto dcs = dcsTableRows(t.program.ToneTable);
    // The 104 codes from 51 to 154 run down five columns of 21 rows. That leaves one place empty,
    // so the last row has four entries: 71, 92, 113 and 134.
    ASSERT_EQ(dcs.size(), 21u);
    EXPECT_EQ(dcs[0], " 051= 023:047  072= 131:364  093= 251:165  114= 371:734  135= 532:343");
    EXPECT_EQ(dcs[20], " 071= 125:365  092= 246:523  113= 365:125  134= 526:325");

    const auto delays = decoderDelayRows();
    // Row 14 would pair 169 with 176 + 14 = 190, where the shared note for 190 to 255 starts; the
    // note runs over into row 15.
    ASSERT_EQ(delays.size(), 21u);
    EXPECT_EQ(delays[0], "     155 =   0       176 = 2.02");
    EXPECT_EQ(delays[14], "     169 = 1.34      190 to 255 = 0 (This may occur with a memory");
    EXPECT_EQ(delays[15], "     170 = 1.44                      part that is not programmed)");
    EXPECT_EQ(delays[20], "     175 = 1.92");
}

TEST(QdToneCodeTables, DecoderDelayIsTheStepTimesTheCodeToTwoDecimals) {
    struct Case { int code; const char* text; };
    // A step of 0.096 counted from code 155 gives these texts: 186 is 31 steps, 2.976, shown as
    // 2.98. A value below one has no leading zero, yet zero itself is 0.
    for (const Case& c : {Case{155, "0"}, Case{156, ".10"}, Case{165, ".96"}, Case{166, "1.06"},
                          Case{176, "2.02"}, Case{186, "2.98"}, Case{189, "3.26"}})
        EXPECT_EQ(decoderDelayText(c.code), c.text) << c.code;
}

// Inverting the polarity twice gives the code back, so every standard code is the inverse of
// exactly one other standard code.
TEST(QdToneCodeTables, InvertedCodeOfTheInvertedCodeIsTheCodeItself) {
    Tables t;
    std::vector<int> codes;
    for (std::size_t code = 51; code <= 154; ++code) codes.push_back(static_cast<int>(t.program.ToneTable[code]));
    for (int code : codes) {
        // Codes 71 and 113 show such a pair in the table: 125:365 and 365:125.
        const int inverted = shell::invertedDcsCode(code, codes);
        ASSERT_NE(std::find(codes.begin(), codes.end(), inverted), codes.end()) << code;
        EXPECT_NE(inverted, code);
        EXPECT_EQ(shell::invertedDcsCode(inverted, codes), code) << code;
    }
}

class QdHelpRun : public ::testing::Test {
protected:
    // Starts past the welcome page; the configuration screen then waits for keys. Keys typed
    // before it is up are discarded, hence the pause of the first key at the menu.
    QdHelpRun() { keys().type(key::Esc); }
    platform::KeyScript& keys() { return machine.keys(); }
    void run() { machine.run([&](platform::Machine&) { program.runStartup(); }); }

    TestMachine machine;
    QdProgram program{machine};
};

TEST_F(QdHelpRun, PagesShowTheQuotedLinesInTheirColours) {
    keys().type("h", kSecond);
    keys().then([&] { EXPECT_EQ(machine.row(2), padded("                                Help Hints")); }, kSecond);
    keys().type(key::Enter);
    keys().then([&] { EXPECT_EQ(machine.row(9), padded("  #2 is 148.000 MHz to 174.000 MHz; Channel steps =  5.0, 6.25 kHz.")); }, kSecond);
    keys().type(key::Enter);
    keys().type(key::Enter);
    keys().then([&] {
        const int row = 12;  // the two bright lines close the busy channel lockout
        EXPECT_EQ(machine.row(row), padded("A RECEIVE TONE OR DCS CODE MUST BE"));
        // 0x0F is bright white on black and 0x07 the normal grey, which row 10 must still have.
        EXPECT_EQ(machine.video().cell(row, 1).attribute, 0x0F);
        EXPECT_EQ(machine.video().cell(row + 1, 7).attribute, 0x0F);
        EXPECT_EQ(machine.video().cell(row - 2, 2).attribute, 0x07);
    }, kSecond);
    // n is the page being left: page 4 is on the screen here, and four Enters lead to page 8.
    for (int n = 4; n < 8; ++n) keys().type(key::Enter);
    keys().then([&] { EXPECT_EQ(machine.row(4).substr(0, 16), "     QDW    Tone"); }, kSecond);
    keys().type(key::Enter);
    keys().then([&] { EXPECT_EQ(machine.row(3), padded(" 051= 023:047  072= 131:364  093= 251:165  114= 371:734  135= 532:343")); }, kSecond);
    keys().type(key::Enter);
    keys().then([&] { EXPECT_EQ(machine.row(3), padded("     155 =   0       176 = 2.02")); }, kSecond);
    run();
    // An expectation in a callback that is never reached cannot fail, so the script must have been
    // played to its end.
    EXPECT_TRUE(keys().finished());
}

}  // namespace
}  // namespace tavo::qd
