/*
 * Checks how the ASCII import turns text into options, memo fields and grid cells. Each case goes
 * through readInto, which first fills the program with stale values and then parses the text
 * directly, without a file. The first table covers the ordinary rules and what a missing tag
 * gives, the second covers numbers too large, too small or negative, and the last test reads lines
 * written by a related program whose tags and limits differ in part.
 */
#include <gtest/gtest.h>

#include <functional>

#include "gz/gz_ascii_config.h"
#include "gz_test_program.h"

namespace tavo::gz {
namespace {

using platform::key::Esc;
using testing::TestProgram;

// The configuration a text reads into, from one that differs from every value the text gives.
TestProgram& readInto(TestProgram& t, const std::string& text) {
    // An empty text must change every one of these: the flags from Y to N, EXT from 0.9 to 0, PIR
    // from 7 to 16, XTIME from 200 to 100 and so on. A preset equal to the value for a missing tag
    // would let an import that skips the field pass. Designated initializers must keep the order
    // in which the struct declares its fields.
    t.program.RadioOptions = {.EXT = 0.9f, .OHS = "Y", .RR = 2, .PIR = 7, .TOT = 90, .SCDLY = 1.1f,
                              .BM = "Y", .CHN1 = "Y", .OFPR = "Y", .XTIME = 200};
    t.program.MemoFields = {"OLD", "OLD"};
    // No programmed value may survive either: an absent tag has to bring a cell from 5 to 0.
    std::fill(t.program.CellGrid.begin(), t.program.CellGrid.end(), 5.0f);
    readAsciiConfig(t.program, shell::TaggedText(text));
    return t;
}

TEST(GzAsciiImport, ValueRulesOfEveryItem) {
    struct Case {
        std::string text;
        std::function<bool(GzProgram&)> holds;
    };
    // The cases capture this helper by reference, so it has to be declared before the table and
    // outlive it. Channels count from 1; the flat indexes used further down follow the same grid,
    // with 1 for RF01, 17 for RT01 and 33 for TF01.
    const auto cell = [](GzProgram& p, int gridColumn, int channel) {
        return p.CellGrid.at(gridColumn, channel);
    };
    // Frequencies are stored in units of 100 Hz, so 148.0000 MHz becomes 1480000. Tones are stored
    // as their number in the radio's table: 254.1 gives 50 and 69.4 gives 39, while 69.3 has no
    // entry and gives 0. A channel number past 16 is ignored, not wrapped round to channel 1. The
    // flag test is case-sensitive, so "yes" counts as N.
    const Case cases[] = {
        // Channels: the lines the export writes, and cells whose tag is absent.
        {"", [&](GzProgram& p) { return cell(p, column::RxFrequency, 1) == 0 && cell(p, column::TxTone, 16) == 0; }},
        {R"("[RF01]    "," Receive  Freq  for channel 01"," =      ", 148.0000)", [&](GzProgram& p) { return cell(p, column::RxFrequency, 1) == 1480000; }},
        {"[TF16] 173.995", [&](GzProgram& p) { return cell(p, column::TxFrequency, 16) == 1739950; }},
        {"[RF17] 150", [&](GzProgram& p) { return cell(p, column::RxFrequency, 1) == 0; }},
        {R"("[RT02]    "," Receive  Tone  for channel 02"," =CTCSS ", 254.1)", [&](GzProgram& p) { return cell(p, column::RxTone, 2) == 50; }},
        {R"("[TT02]    "," Transmit Tone  for channel 02"," =CTCSS ", 69.4)", [&](GzProgram& p) { return cell(p, column::TxTone, 2) == 39; }},
        {R"("[TT02]    "," Transmit Tone  for channel 02"," =CTCSS ", 69.3)", [&](GzProgram& p) { return cell(p, column::TxTone, 2) == 0; }},
        // A tone line of another series that names no CTCSS tone gives no tone.
        {R"("[RT01]    "," Receive  Tone  for channel 01"," =DCS   ", 23)", [&](GzProgram& p) { return cell(p, column::RxTone, 1) == 0; }},
        {R"("[RT01]    "," Receive  Tone  for channel 01"," =DCS   ", 67)", [&](GzProgram& p) { return cell(p, column::RxTone, 1) == 0; }},
        // A value right behind a quote and a comma reads as 0.
        {R"("[RF03]    "," Receive  Freq  for channel 03"," =      ",148.0000)", [&](GzProgram& p) { return cell(p, column::RxFrequency, 3) == 0; }},
        // Flags: Y among the last ten characters; BM from [KBEEP] and CHN1 from [CH1N1] first.
        {"", [](GzProgram& p) {
             const GzRadioOptions& o = p.RadioOptions;
             return o.OHS == "N" && o.BM == "N" && o.CHN1 == "N" && o.OFPR == "N";
         }},
        {R"("[BM]      "," Beep Mode                   =","       Y")", [](GzProgram& p) { return p.RadioOptions.BM == "Y"; }},
        {"[BM] Y\r\n[KBEEP] N", [](GzProgram& p) { return p.RadioOptions.BM == "N"; }},
        {"[CHN1] N\r\n[CH1N1] Y", [](GzProgram& p) { return p.RadioOptions.CHN1 == "Y"; }},
        {"[OFPR] yes", [](GzProgram& p) { return p.RadioOptions.OFPR == "N"; }},
        {"[OHS] Y                 ", [](GzProgram& p) { return p.RadioOptions.OHS == "N"; }},
        // Numbers: their values when the tag is missing, and the limits the import holds them to.
        {"", [](GzProgram& p) {
             // EXT, TOT and RR fall back to 0, the others to working values. A written 0 is
             // treated like a missing tag for SCDLY, PIR and XTIME, which is why "[PIR] 0" below
             // also gives 16.
             const GzRadioOptions& o = p.RadioOptions;
             return o.EXT == 0 && o.TOT == 0 && o.SCDLY == 0.5f && o.RR == 0 && o.PIR == 16 && o.XTIME == 100;
         }},
        {"[EXT] 0.5", [](GzProgram& p) { return p.RadioOptions.EXT == 0.5f; }},
        {"[EXT] %1.5", [](GzProgram& p) { return p.RadioOptions.EXT == 1.5f; }},
        {"[TOT] 960", [](GzProgram& p) { return p.RadioOptions.TOT == 120; }},
        {"[TOT] 32.5", [](GzProgram& p) { return p.RadioOptions.TOT == 32; }},
        {R"("[SCDLY]   "," Scan Delay                  =","    0.68")", [](GzProgram& p) { return p.RadioOptions.SCDLY == 0.68f; }},
        {"[SCDLY] 0", [](GzProgram& p) { return p.RadioOptions.SCDLY == 0.5f; }},
        {"[SCDLY] 3", [](GzProgram& p) { return p.RadioOptions.SCDLY == 2.0f; }},
        {"[RR] 2", [](GzProgram& p) { return p.RadioOptions.RR == 2; }},
        {"[PIR] 0", [](GzProgram& p) { return p.RadioOptions.PIR == 16; }},
        {"[PIR] 9", [](GzProgram& p) { return p.RadioOptions.PIR == 9; }},
        {"[XTIME] 0", [](GzProgram& p) { return p.RadioOptions.XTIME == 100; }},
        {"[XTIME] 450", [](GzProgram& p) { return p.RadioOptions.XTIME == 300; }},
        // Memo fields: empty becomes one blank.
        {"", [](GzProgram& p) { return p.MemoFields.name == " " && p.MemoFields.serialNumber == " "; }},
        {R"("[MEMO1]   "," Memo field 1                =",,)", [](GzProgram& p) { return p.MemoFields.name == " "; }},
        {R"("[MEMO1]   "," Memo field 1                =","Car 12")", [](GzProgram& p) { return p.MemoFields.name == "Car 12"; }},
    };
    for (const Case& c : cases) {
        // A fresh program for each case keeps one import's results from reaching the next.
        TestProgram t;
        EXPECT_TRUE(c.holds(readInto(t, c.text).program)) << c.text;
    }
}

TEST(GzAsciiImport, BoundsWhatCellsOptionsAndTablesCannotUse) {
    struct Case {
        std::string text;
        std::function<bool(GzProgram&)> holds;
    };
    // As a number, 400 nines exceed the largest double, about 1.8E308, so this tests input that
    // has no finite value.
    const std::string huge(400, '9');
    // A frequency of 1000 MHz would be 10000000, one more than the largest cell value, and gives
    // 0, whereas 999.9999 gives 9999999 and is kept. Options with limits are clamped before they
    // are narrowed to 16 bits: TOT 99999999 becomes 120 and not some wrapped number. RR has no
    // limits of its own, so 5 and -3 pass through and later code must cope with them. A PIR
    // outside the channels gives 1, unlike a missing one, which gives 16.
    const Case cases[] = {
        {"[RF01] 1000", [](GzProgram& p) { return p.CellGrid[1] == 0; }},
        {"[RF01] -146.5", [](GzProgram& p) { return p.CellGrid[1] == 0; }},
        {"[RF01] " + huge, [](GzProgram& p) { return p.CellGrid[1] == 0; }},
        {"[TF01] 999.9999", [](GzProgram& p) { return p.CellGrid[33] == 9999999; }},
        // The limits apply to the number as read; what they leave outside 16 bits is missing.
        {"[TOT] 99999999", [](GzProgram& p) { return p.RadioOptions.TOT == 120; }},
        {"[TOT] -99999999", [](GzProgram& p) { return p.RadioOptions.TOT == 0; }},
        {"[XTIME] 1000000000", [](GzProgram& p) { return p.RadioOptions.XTIME == 300; }},
        {"[XTIME] 1E9", [](GzProgram& p) { return p.RadioOptions.XTIME == 1; }},  // a decimal number: no exponent
        {"[XTIME] -" + huge, [](GzProgram& p) { return p.RadioOptions.XTIME == 100; }},
        {"[RR] 5", [](GzProgram& p) { return p.RadioOptions.RR == 5; }},
        {"[RR] -3", [](GzProgram& p) { return p.RadioOptions.RR == -3; }},
        {"[RR] " + huge, [](GzProgram& p) { return p.RadioOptions.RR == 0; }},
        // The priority channel is one of the 16.
        {"[PIR] 17", [](GzProgram& p) { return p.RadioOptions.PIR == 1; }},
        {"[PIR] -2", [](GzProgram& p) { return p.RadioOptions.PIR == 1; }},
        {"[PIR] " + huge, [](GzProgram& p) { return p.RadioOptions.PIR == 1; }},
        {"[EXT] -0.5", [](GzProgram& p) { return p.RadioOptions.EXT == 0; }},
        {"[EXT] " + huge, [](GzProgram& p) { return p.RadioOptions.EXT == 0; }},
        {"[SCDLY] -1", [](GzProgram& p) { return p.RadioOptions.SCDLY == 0.5f; }},
        {"[SCDLY] -" + huge, [](GzProgram& p) { return p.RadioOptions.SCDLY == 0.5f; }},
        {"[SCDLY] " + huge, [](GzProgram& p) { return p.RadioOptions.SCDLY == 2.0f; }},
        {R"("[RT01]    "," =CTCSS ", )" + huge, [](GzProgram& p) { return p.CellGrid[17] == 0; }},
    };
    for (const Case& c : cases) {
        TestProgram t;
        // Cuts the message short, since some texts carry the 400 digits.
        EXPECT_TRUE(c.holds(readInto(t, c.text).program)) << c.text.substr(0, 40);
    }
}

// The tags decide, not the descriptions: the [XTIME] label here is worded differently from the one
// the GZ export writes, and the value is still taken.
TEST(GzAsciiImport, AFileOfTheQdProgram) {
    // Lines as the QD export writes them.
    const std::string qd =
        R"("[KBEEP]   "," Keyboard press causes BEEP  =","       N")" "\r\n"
        R"("[CHN1]    "," Go to Channel 1 on power up =","       Y")" "\r\n"
        R"("[OFPR]    "," Off-Hook to Priority        =","       Y")" "\r\n"
        R"("[XTIME]   "," Xmit no audio time (mSEC)   =","     200")" "\r\n"
        R"("[OHS]     "," Off-Hook Scan               =","       Y")" "\r\n"
        R"("[TOT]     "," Time-Out Timer              =","     960")" "\r\n"
        R"("[SCDLY]   "," Scan Delay                  =","    1.50")" "\r\n"
        R"("[RR]      "," Radio Range                 =","       1")" "\r\n"
        R"("[RF01]    "," Receive  Freq  for channel 01"," =      ", 146.5200)" "\r\n"
        R"("[TF01]    "," Transmit Freq  for channel 01"," =      ", 147.0000)" "\r\n"
        R"("[RT01]    "," Receive  Tone  for channel 01"," =CTCSS ", 67)" "\r\n"
        R"("[TT01]    "," Transmit Tone  for channel 01"," =CTCSS ", 69.3)" "\r\n"
        R"("[RT02]    "," Receive  Tone  for channel 02"," =DCS   ", 23)" "\r\n"
        R"("[RF17]    "," Receive  Freq  for channel 17"," =      ", 148.0000)" "\r\n";
    TestProgram t;
    readInto(t, qd);
    const GzRadioOptions& o = t.program.RadioOptions;
    // BM comes from [KBEEP], as there is no [BM] line, and CHN1 from its own tag, as there is no
    // [CH1N1]. BM was preset to Y, so its N shows that the line was read.
    EXPECT_EQ(std::tie(o.BM, o.CHN1, o.OFPR, o.OHS), std::tie("N", "Y", "Y", "Y"));
    EXPECT_EQ(o.XTIME, 200);
    // The text says 960, which is above the GZ limit, so the import lowers it.
    EXPECT_EQ(o.TOT, 120);
    EXPECT_EQ(o.SCDLY, 1.5f);
    EXPECT_EQ(o.RR, 1);
    // 146.5200 MHz in units of 100 Hz. Whole numbers below 16777216 are exact in a float, so
    // comparing for equality is sound here.
    EXPECT_EQ(t.cell(column::RxFrequency, 1), 1465200.0f);
    EXPECT_EQ(t.cell(column::TxFrequency, 1), 1470000.0f);
    EXPECT_EQ(t.cell(column::RxTone, 1), 1.0f);
    EXPECT_EQ(t.cell(column::TxTone, 1), 0.0f);  // a tone the GZ table lacks
    // The =DCS line carries 23, which is a code and not a CTCSS tone, so the cell is cleared from
    // its preset 5.
    EXPECT_EQ(t.cell(column::RxTone, 2), 0.0f);
}

}  // namespace
}  // namespace tavo::gz
