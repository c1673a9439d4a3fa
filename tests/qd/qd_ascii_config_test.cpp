#include <gtest/gtest.h>


#include <functional>
#include <random>

#include "qd/qd_ascii_config.h"
#include "qd/qd_test_program.h"

namespace tavo::qd {
namespace {

using testing::TestProgram;

TEST(QdAsciiExport, WritesEighteenOptionLinesAndEightLinesPerChannel) {
    TestProgram t;
    t.program.RadioOptions.ZL = 255;
    t.program.RadioOptions.PRDLY = 4;
    t.program.RadioOptions.DTMFDLY = 1000;
    t.program.MemoFields = {" ", " "};
    t.cell(column::RxFrequency, 7) = 1465200;
    t.cell(column::TxFrequency, 7) = 1470000;
    t.cell(column::RxTone, 7) = 19;
    t.cell(column::TxTone, 7) = 51;
    t.cell(column::LowPower, 7) = 1;
    t.cell(column::BusyLockout, 7) = 1;
    t.cell(column::RxTone, 8) = 156;
    t.program.AlphaTag[7] = "ABCD    ";
    t.program.DtmfDigits[7] = "12*#";

    const std::vector<std::string> lines = asciiConfigLines(t.program);
    ASSERT_EQ(lines.size(), 810u);
    const std::pair<std::size_t, std::string> golden[] = {
        {0, R"("[KBEEP]   "," Keyboard press causes BEEP  =","       Y")"},
        {1, R"("[ZL]      "," Zendral (TM) chan. =","      %255")"},
        {3, R"("[TOT]     "," Time-Out Timer              =","       0")"},
        {4, R"("[SCDLY]   "," SCan DeLaY                  =","    0.50")"},
        {5, R"("[PRDLY]   "," PRiority DeLay              =","    4.00")"},
        {11, R"("[XTIME]   "," Transmit no audio (mSEC)    =","     165")"},
        {13, R"("[DTMFDLY] "," DTMF DeLaY (mSEC)           =","    1000")"},
        {14, R"("[SFDLY]   "," DTMF Sent every PTT         =","       N")"},
        {15, R"("[MESSAGE] "," MESSAGE annunicator active  =","       Y")"},
        {16, R"("[MEMO1]   "," Memo field 1                ="," ")"},
        {17, R"("[MEMO2]   "," Memo field 2                ="," ")"},
        {18, R"("[RF01]    "," Receive  Freq  for channel 01"," =      ", 000.0000)"},
        {19, R"("[TF01]    "," Transmit Freq  for channel 01"," =      ", 000.0000)"},
        {20, R"("[ALPHA01] "," Alpha for channel          01"," =      ","        ")"},
        {21, R"("[RT01]    "," Receive  Tone  for channel 01"," =CTCSS ", 0)"},
        {23, R"("[DTMF01]  "," Dtmf for channel           01"," =      ","    ")"},
        {24, R"("[LL01]    "," Low power Lock for channel 01"," =      ", 0)"},
        {25, R"("[BUSY01]  "," Busy Channel Lockout for Ch01"," =     N")"},
        {18 + 6 * 8, R"("[RF07]    "," Receive  Freq  for channel 07"," =      ", 146.5200)"},
        {19 + 6 * 8, R"("[TF07]    "," Transmit Freq  for channel 07"," =      ", 147.0000)"},
        {20 + 6 * 8, R"("[ALPHA07] "," Alpha for channel          07"," =      ","ABCD    ")"},
        {21 + 6 * 8, R"("[RT07]    "," Receive  Tone  for channel 07"," =CTCSS ", 127.3)"},
        {22 + 6 * 8, R"("[TT07]    "," Transmit Tone  for channel 07"," =DCS   ", 23)"},
        {23 + 6 * 8, R"("[DTMF07]  "," Dtmf for channel           07"," =      ","12*#")"},
        {24 + 6 * 8, R"("[LL07]    "," Low power Lock for channel 07"," =      ", 1)"},
        {25 + 6 * 8, R"("[BUSY07]  "," Busy Channel Lockout for Ch07"," =     Y")"},
        {21 + 7 * 8, R"("[RT08]    "," Receive  Tone  for channel 08"," =EXT   ", .096)"},
        {809, R"("[BUSY99]  "," Busy Channel Lockout for Ch99"," =     N")"},
    };
    for (const auto& [index, line] : golden) EXPECT_EQ(lines[index], line) << "line " << index + 1;
    for (std::size_t i = 18; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 67u) << lines[i];
        if ((i - 18) % 8 == 2) {
            EXPECT_EQ(lines[i].size(), 67u) << lines[i];
        }
    }
}

TEST(QdAsciiImport, ReadsTagsAnywhereInAHandWrittenLine) {
    TestProgram t;
    resetForAsciiImport(t.program);
    for (const char* line : {"[RF03] 146.52", "my [TF03] is 147.12   ", "[RT03] CTCSS 67", "[TT03] =DCS 23",
                             "[ALPHA03],\"[GATE\"", "[DTMF03] 12345", "[LL03] %1", "[BUSY03] Y",
                             "[TOT] 45", "[ZL] 1]", "[KBEEP]   N", "[BM] Y", "[BCL]  N",
                             "[MEMO1],a,b,LAST PART", "[MEMO2]    ,,", "[OCS]", "[DTMFDLY] 550", "[RR] 6"})
        importAsciiLine(t.program, line);
    EXPECT_EQ(t.cell(column::RxFrequency, 3), 1465200.0f);
    EXPECT_EQ(t.cell(column::TxFrequency, 3), 1471200.0f);
    EXPECT_EQ(t.cell(column::RxTone, 3), 1.0f);
    EXPECT_EQ(t.cell(column::TxTone, 3), 51.0f);
    EXPECT_EQ(t.program.AlphaTag[3], "GATE    ");
    EXPECT_EQ(t.program.DtmfDigits[3], "DTMF");  // no comma: the text runs from the tag, cut to 4
    EXPECT_EQ(t.cell(column::LowPower, 3), 1.0f);
    EXPECT_EQ(t.cell(column::BusyLockout, 3), 0.0f);  // [BCL] N came later
    EXPECT_EQ(t.program.RadioOptions.TOT, 45);
    EXPECT_EQ(t.program.RadioOptions.ZL, 255);
    EXPECT_EQ(t.program.RadioOptions.KBEEP, "Y");
    EXPECT_EQ(t.program.MemoFields.name, "LAST PART");
    EXPECT_EQ(t.program.MemoFields.serialNumber, "");
    EXPECT_EQ(t.program.RadioOptions.DTMFDLY, 550);
    EXPECT_EQ(t.program.RadioOptions.RR, 6);
}

TEST(QdAsciiImport, BoundsEveryValueBeforeStoringIt) {
    struct Case {
        std::string line;
        std::function<bool(TestProgram&)> holds;
    };
    const Case cases[] = {
        {"[ZL] -5", [](TestProgram& t) { return t.program.RadioOptions.ZL == 1; }},
        {"[ZL] 150", [](TestProgram& t) { return t.program.RadioOptions.ZL == 99; }},
        {"[ZL] 99999999999999999999999", [](TestProgram& t) { return t.program.RadioOptions.ZL == 99; }},
        {"[RR] 9", [](TestProgram& t) { return t.program.RadioOptions.RR == 2; }},
        {"[RR] 0", [](TestProgram& t) { return t.program.RadioOptions.RR == 2; }},
        // The limits apply to the number as written, whatever its size.
        {"[TOT] 70000", [](TestProgram& t) { return t.program.RadioOptions.TOT == 960; }},
        {"[TOT] " + std::string(400, '9'), [](TestProgram& t) { return t.program.RadioOptions.TOT == 960; }},
        {"[TOT] 1000", [](TestProgram& t) { return t.program.RadioOptions.TOT == 960; }},
        {"[TOT] -3", [](TestProgram& t) { return t.program.RadioOptions.TOT == 0; }},
        {"[MAXAREA] -2", [](TestProgram& t) { return t.program.RadioOptions.MAXAREA == 1; }},
        {"[XTIME] 900", [](TestProgram& t) { return t.program.RadioOptions.XTIME == 500; }},
        {"[XTIME] 99999999999", [](TestProgram& t) { return t.program.RadioOptions.XTIME == 500; }},
        {"[MAXAREA] 40000", [](TestProgram& t) { return t.program.RadioOptions.MAXAREA == 4; }},
        {"[DTMFDLY] 700", [](TestProgram& t) { return t.program.RadioOptions.DTMFDLY == 0; }},
        {"[DTMFDLY] 66536", [](TestProgram& t) { return t.program.RadioOptions.DTMFDLY == 0; }},
        {"[PRDLY] 0", [](TestProgram& t) { return t.program.RadioOptions.PRDLY == 1.0f; }},
        {"[PRDLY] 9.5", [](TestProgram& t) { return t.program.RadioOptions.PRDLY == 4.0f; }},
        {"[SCDLY] 1e999", [](TestProgram& t) { return t.program.RadioOptions.SCDLY == 1.0f; }},
        {"[SCDLY] 99999999999999999999999999999999999999999999",
         [](TestProgram& t) { return t.program.RadioOptions.SCDLY == 4.0f; }},
        {"[RF05] 99999", [](TestProgram& t) { return t.cell(column::RxFrequency, 5) == 0.0f; }},
        {"[RF05] -146.5", [](TestProgram& t) { return t.cell(column::RxFrequency, 5) == 0.0f; }},
        {"[RF05] abc", [](TestProgram& t) { return t.cell(column::RxFrequency, 5) == 0.0f; }},
        {"[RF05] 999.9999", [](TestProgram& t) { return t.cell(column::RxFrequency, 5) == 9999999.0f; }},
        {"[RF00] 146.5", [](TestProgram& t) { return t.cell(column::RxFrequency, 0) == 0.0f && t.cell(column::RxFrequency, 99) == 0.0f; }},
        {"[RT00] CTCSS 67", [](TestProgram& t) { return t.cell(column::RxFrequency, 99) == 0.0f && t.cell(column::RxTone, 0) == 0.0f; }},
        {"[RF-1] 146.5", [](TestProgram& t) { return t.cell(column::RxFrequency, 0) == 0.0f; }},
        {"[LL05] " + std::string(400, '9'), [](TestProgram& t) { return t.cell(column::LowPower, 5) == 0.0f; }},
        {"[ALPHA00],\"X\"", [](TestProgram& t) { return t.program.AlphaTag[0].empty(); }},
        // Only the two characters behind the tag word are its channel.
        {"[RF150] 146.5", [](TestProgram& t) { return t.cell(column::RxFrequency, 15) == 1465000.0f; }},
        {"[BUSY", [](TestProgram& t) { return t.cell(column::BusyLockout, 1) == 0.0f; }},
        {"[RF", [](TestProgram& t) { return t.cell(column::RxFrequency, 1) == 0.0f; }},
        {"[MEMO1", [](TestProgram& t) { return t.program.MemoFields.name.empty(); }},
    };
    for (const Case& c : cases) {
        TestProgram t;
        resetForAsciiImport(t.program);
        t.program.RadioOptions.ZL = 7;
        t.program.RadioOptions.RR = 2;
        t.program.RadioOptions.TOT = 30;
        t.program.RadioOptions.SCDLY = 1.0f;
        importAsciiLine(t.program, c.line);
        EXPECT_TRUE(c.holds(t)) << c.line;
        EXPECT_EQ(t.program.CellGrid.size(), static_cast<std::size_t>(t.program.series.lastCell() + 1));
    }
}

TEST(QdAsciiImport, ReadsAFileWithResetsAndSnapshot) {
    TestProgram t;
    t.keepErrors();
    t.program.RadioOptions.MESSAGE = "N";
    t.program.RadioOptions.KBEEP = "N";
    t.cell(column::RxFrequency, 50) = 1500000;
    t.write("HAND.TXT", "[RF01] 151.625\r\n[XTIME] 0\n[MEMO1],NORTH YARD");
    t.program.snapshotConfiguration();  // nothing unsaved: the import asks nothing
    t.program.CurrentFileName = "hand.txt";
    t.program.importAsciiConfig();
    EXPECT_EQ(t.cell(column::RxFrequency, 1), 1516250.0f);
    EXPECT_EQ(t.cell(column::RxFrequency, 50), 0.0f);    // every cell starts from 0
    EXPECT_EQ(t.program.RadioOptions.KBEEP, "Y");       // reset
    EXPECT_EQ(t.program.RadioOptions.MESSAGE, "N");     // kept
    EXPECT_EQ(t.program.RadioOptions.XTIME, 165);       // 0 becomes 165
    EXPECT_EQ(t.program.RadioOptions.MAXAREA, 4);
    EXPECT_EQ(t.program.MemoFields.name, "NORTH YARD");
    EXPECT_EQ(t.program.MemoFields.serialNumber, " ");
    EXPECT_EQ(t.program.CurrentFileName, "hand.txt");
}

// Range 3 keeps no low-power flag: imported ones are dropped before the snapshot, so the
// configuration on the screen counts as unchanged.
TEST(QdAsciiImport, Range3LowPowerFlagsAreNotKept) {
    TestProgram t;
    t.keepErrors();
    t.write("LOW.TXT", "[RR] 3\r\n[RF01] 451.625\r\n[LL01] 1\r\n[LPM] Y\r\n");
    t.program.snapshotConfiguration();
    t.program.CurrentFileName = "LOW.TXT";
    t.program.importAsciiConfig();
    EXPECT_EQ(t.program.RadioOptions.RR, 3);
    EXPECT_EQ(t.cell(column::LowPower, 1), 0.0f);
    t.program.drawMainScreen();
    EXPECT_FALSE(t.program.configurationChanged());
}

TEST(QdAsciiImport, SurvivesTruncatedAndHostileFiles) {
    std::mt19937 random(7);
    std::string garbage(20000, '\0');
    for (char& c : garbage) c = static_cast<char>(random());
    std::string noLineEnds;
    for (int i = 0; i < 200; ++i) noLineEnds += "[RF" + std::to_string(i % 120) + "] 146." + std::to_string(i) + " [ZL] -9 [ALPHA";
    const std::string exported = [] {
        TestProgram source;
        testing::fillFullConfiguration(source.program);
        std::string bytes;
        for (const std::string& line : asciiConfigLines(source.program)) bytes += line + "\r\n";
        return bytes;
    }();
    for (const std::string& bytes : {garbage, noLineEnds, exported.substr(0, exported.size() / 2 + 13), std::string(),
                                     std::string("[MEMO1]"), std::string("\"[ZL]\",\"") + std::string(5000, '9')}) {
        TestProgram t;
        t.keepErrors();
        t.write("BAD.TXT", bytes);
        t.program.snapshotConfiguration();
        t.program.CurrentFileName = "BAD.TXT";
        t.program.importAsciiConfig();
        const QdRadioOptions& o = t.program.RadioOptions;
        EXPECT_TRUE((o.ZL >= 1 && o.ZL <= 99) || o.ZL == 255) << o.ZL;
        EXPECT_TRUE(o.RR >= 1 && o.RR <= 6);
        EXPECT_TRUE(o.TOT >= 0 && o.TOT <= 960);
        EXPECT_TRUE(o.MAXAREA >= 1 && o.MAXAREA <= 4);
        EXPECT_TRUE(o.XTIME >= 1 && o.XTIME <= 500);
        EXPECT_TRUE(o.PRDLY > 0.0f && o.PRDLY <= 4.0f);
        EXPECT_TRUE(o.SCDLY >= 0.0f && o.SCDLY <= 4.0f);
        for (int n = 1; n <= kChannels; ++n) {
            for (int gridColumn : {column::RxFrequency, column::TxFrequency}) {
                const float f = t.cell(gridColumn, n);
                EXPECT_TRUE(f >= 0.0f && f <= 9999999.0f) << f;
            }
            EXPECT_EQ(t.program.AlphaTag[static_cast<std::size_t>(n)].size(), 8u);
            EXPECT_EQ(t.program.DtmfDigits[static_cast<std::size_t>(n)].size(), 4u);
        }
        EXPECT_EQ(t.cell(column::RxFrequency, 0), 0.0f);
        EXPECT_TRUE(t.errors.empty());
    }
}

}  // namespace
}  // namespace tavo::qd
