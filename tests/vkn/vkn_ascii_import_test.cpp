/*
 * Feeds short configuration texts to the ASCII import and looks at the program state that comes
 * out. Two tables pair a text with a predicate, the first for the normal reading of each item, the
 * second for values beyond what an item can hold; the last test reads a longer text in the form of
 * another program's export. All three go through the same helper, which puts old values into the
 * program before the import, so that a default has to be written and cannot be left over. Each row
 * gets its own program.
 */
#include <gtest/gtest.h>

#include <functional>

#include "vkn/vkn_ascii_config.h"
#include "vkn/vkn_test_program.h"

namespace tavo::vkn {
namespace {

using platform::key::Esc;
using testing::TestProgram;

// The configuration a text reads into, from one that differs from every value the text gives.
TestProgram& readInto(TestProgram& t, const std::string& text) {
    // These old values matter most to the rows with an empty text: a memo field still "OLD" or a
    // cell still 5 afterwards would mean that an absent tag had left the earlier configuration in
    // place.
    t.program.RadioOptions = {7, 16, 2.0f, "N", "Y", "N", "N", 3};
    t.program.MemoFields = {"OLD", "OLD"};
    std::fill(t.program.CellGrid.begin(), t.program.CellGrid.end(), 5.0f);
    readAsciiConfig(t.program, shell::TaggedText(text));
    // The caller's own object comes back, not a copy, so a call can stand inside a check but t has
    // to outlive the result.
    return t;
}

// An absent tag gives the default of its item, and the defaults differ: the flags BM, XPRG and
// PPRG fall back to "Y", BCL to "N". Channel tags carry two digits, so [RF1] is no tag for channel
// 1 and its cell reads 0.
TEST(VknAsciiImport, ValueRulesOfEveryItem) {
    struct Case {
        std::string text;
        // A predicate instead of an expected value, since a row may look at a cell, a flag, a
        // number or a text, and some look at two or three at once.
        std::function<bool(VknProgram&)> holds;
    };
    const auto cell = [](VknProgram& p, int gridColumn, int channel) {
        return p.CellGrid.at(gridColumn, channel);
    };
    // Frequencies are held in units of 100 Hz: 146.52 MHz times 10000 is 1465200, and 146.52005
    // keeps its half unit as 1465200.5. A tone becomes a code by its kind and its value together.
    // DCS 23 is code 40, EXTRN .05 is 144 and CTCSS 71.9 is 2; 71.8 matches no CTCSS tone, and 67,
    // a CTCSS tone, is no DCS code, so both give 0.
    const Case cases[] = {
        // Channels: a cell whose tag is absent is 0.
        {"", [&](VknProgram& p) { return cell(p, column::RxFrequency, 1) == 0 && cell(p, column::LowPower, 20) == 0; }},
        {"[RF01] 146.52", [&](VknProgram& p) { return cell(p, column::RxFrequency, 1) == 1465200; }},
        {"[TF20] 450.0125", [&](VknProgram& p) { return cell(p, column::TxFrequency, 20) == 4500125; }},
        {"[RF01] 146.52005", [&](VknProgram& p) { return cell(p, column::RxFrequency, 1) == 1465200.5f; }},
        {"[RF1] 146.52", [&](VknProgram& p) { return cell(p, column::RxFrequency, 1) == 0; }},
        {"[LL03] 1", [&](VknProgram& p) { return cell(p, column::LowPower, 3) == 1; }},
        {"[LL03] 0", [&](VknProgram& p) { return cell(p, column::LowPower, 3) == 0; }},
        {R"("[RT01]    "," Receive  Tone  for channel 01"," =DCS   ", 23)", [&](VknProgram& p) { return cell(p, column::RxTone, 1) == 40; }},
        {R"("[RT01]    "," Receive  Tone  for channel 01"," =EXTRN ", .05)", [&](VknProgram& p) { return cell(p, column::RxTone, 1) == 144; }},
        {R"("[TT02]    "," Transmit Tone  for channel 02"," =CTCSS ", 71.9)", [&](VknProgram& p) { return cell(p, column::TxTone, 2) == 2; }},
        {R"("[TT02]    "," Transmit Tone  for channel 02"," =CTCSS ", 71.8)", [&](VknProgram& p) { return cell(p, column::TxTone, 2) == 0; }},
        {R"("[RT01]    "," Receive  Tone  for channel 01"," =DCS   ", 67)", [&](VknProgram& p) { return cell(p, column::RxTone, 1) == 0; }},
        // Flags: BM from [KBEEP] only without [BM]; N among the last ten characters.
        {"", [](VknProgram& p) { return p.RadioOptions.BM == "Y" && p.RadioOptions.XPRG == "Y" && p.RadioOptions.PPRG == "Y"; }},
        {"[KBEEP] N", [](VknProgram& p) { return p.RadioOptions.BM == "N"; }},
        {"[BM] Y\r\n[KBEEP] N", [](VknProgram& p) { return p.RadioOptions.BM == "Y"; }},
        {"[XPRG] NO", [](VknProgram& p) { return p.RadioOptions.XPRG == "N"; }},
        {"[PPRG]       Y", [](VknProgram& p) { return p.RadioOptions.PPRG == "Y"; }},
        {"", [](VknProgram& p) { return p.RadioOptions.BCL == "N"; }},
        {"[BCL] Y", [](VknProgram& p) { return p.RadioOptions.BCL == "Y"; }},
        {"[BCL] maybe", [](VknProgram& p) { return p.RadioOptions.BCL == "N"; }},
        // Numbers.
        {"", [](VknProgram& p) { return p.RadioOptions.TOT == 0 && p.RadioOptions.SCDLY == 0.5f; }},
        {"[TOT] 20", [](VknProgram& p) { return p.RadioOptions.TOT == 20; }},
        {"[TOT] 16.5", [](VknProgram& p) { return p.RadioOptions.TOT == 16; }},
        {"[TOT] %120", [](VknProgram& p) { return p.RadioOptions.TOT == 65; }},
        {"[SCDLY] 0", [](VknProgram& p) { return p.RadioOptions.SCDLY == 0.5f; }},
        {"[SCDLY] 3", [](VknProgram& p) { return p.RadioOptions.SCDLY == 3.0f; }},
        {"[SCDLY] 0.68", [](VknProgram& p) { return p.RadioOptions.SCDLY == 0.68f; }},
        {"[SCDLY] %9", [](VknProgram& p) { return p.RadioOptions.SCDLY == 4.0f; }},
        {"", [](VknProgram& p) { return p.RadioOptions.RR == 1 && p.RadioOptions.ZL == 1; }},
        {"[RR] 0", [](VknProgram& p) { return p.RadioOptions.RR == 1; }},
        {"[RR] 2.5", [](VknProgram& p) { return p.RadioOptions.RR == 2; }},
        {"[ZL] 25", [](VknProgram& p) { return p.RadioOptions.ZL == 25; }},
        {"[ZL] 0", [](VknProgram& p) { return p.RadioOptions.ZL == 1; }},
        // Memo fields: empty becomes one blank.
        {"", [](VknProgram& p) { return p.MemoFields.name == " " && p.MemoFields.serialNumber == " "; }},
        {R"("[MEMO1]   "," Memo field 1                =",,)", [](VknProgram& p) { return p.MemoFields.name == " "; }},
        {R"("[MEMO2]   "," Memo field 2                =","A-17")", [](VknProgram& p) { return p.MemoFields.serialNumber == "A-17"; }},
    };
    for (const Case& c : cases) {
        // A new program for each row keeps what one text set from satisfying the check of the
        // next.
        TestProgram t;
        EXPECT_TRUE(c.holds(readInto(t, c.text).program)) << c.text;
    }
}

// What happens beyond a limit depends on the item. TOT and SCDLY stop at the nearer limit (0 or
// 65, 0.5 or 4), while ZL outside its range goes back to 1, and an unusable frequency or tone
// becomes 0. RR is cut only to what 16 bits hold, so 5 and -3 survive.
TEST(VknAsciiImport, BoundsWhatCellsOptionsAndTablesCannotUse) {
    struct Case {
        std::string text;
        std::function<bool(VknProgram&)> holds;
    };
    // Four hundred digits are more than a double can hold (about 1.8e308), so these rows also
    // cover numbers that overflow while they are converted, not just large ones.
    const std::string huge(400, '9');
    // The cells are addressed by plain index here, twenty to a column with channels counted from
    // 1: 5 is the low-power lock of channel 5, and 21, 41 and 61 are channel 1's receive
    // frequency, receive tone and transmit frequency. The largest frequency kept is 999.9999 MHz,
    // or 9999999; 1000 MHz would need an eighth digit.
    const Case cases[] = {
        {"[RF01] 1000", [](VknProgram& p) { return p.CellGrid[21] == 0; }},
        {"[RF01] -146.5", [](VknProgram& p) { return p.CellGrid[21] == 0; }},
        {"[RF01] " + huge, [](VknProgram& p) { return p.CellGrid[21] == 0; }},
        {"[TF01] 999.9999", [](VknProgram& p) { return p.CellGrid[61] == 9999999; }},
        // One reading of a low-power cell for every reader: any lock but 0 is 1.
        {"[LL05] 2", [](VknProgram& p) { return p.CellGrid[5] == 1; }},
        {"[LL05] 100", [](VknProgram& p) { return p.CellGrid[5] == 1; }},
        {"[LL05] -1", [](VknProgram& p) { return p.CellGrid[5] == 1; }},
        {"[LL05] " + huge, [](VknProgram& p) { return p.CellGrid[5] == 1; }},
        // The image's ZL field holds 1 to 32.
        {"[ZL] 32", [](VknProgram& p) { return p.RadioOptions.ZL == 32; }},
        {"[ZL] 33", [](VknProgram& p) { return p.RadioOptions.ZL == 1; }},
        {"[ZL] -4", [](VknProgram& p) { return p.RadioOptions.ZL == 1; }},
        {"[ZL] " + huge, [](VknProgram& p) { return p.RadioOptions.ZL == 1; }},
        // A range the radios do not have stays as it is, within 16 bits.
        {"[RR] 5", [](VknProgram& p) { return p.RadioOptions.RR == 5; }},
        {"[RR] -3", [](VknProgram& p) { return p.RadioOptions.RR == -3; }},
        {"[RR] " + huge, [](VknProgram& p) { return p.RadioOptions.RR == 32767; }},
        {"[RR] -" + huge, [](VknProgram& p) { return p.RadioOptions.RR == -32768; }},
        {"[TOT] " + huge, [](VknProgram& p) { return p.RadioOptions.TOT == 65; }},
        {"[TOT] -5", [](VknProgram& p) { return p.RadioOptions.TOT == 0; }},
        {"[SCDLY] -1", [](VknProgram& p) { return p.RadioOptions.SCDLY == 0.5f; }},
        {"[SCDLY] -" + huge, [](VknProgram& p) { return p.RadioOptions.SCDLY == 0.5f; }},
        {"[SCDLY] " + huge, [](VknProgram& p) { return p.RadioOptions.SCDLY == 4.0f; }},
        {R"("[RT01]    "," =DCS   ", )" + huge, [](VknProgram& p) { return p.CellGrid[41] == 0; }},
    };
    for (const Case& c : cases) {
        TestProgram t;
        // The first 40 characters still show the tag and keep the 400 digits out of the message.
        EXPECT_TRUE(c.holds(readInto(t, c.text).program)) << c.text.substr(0, 40);
    }
}

// The text mixes items the import takes over with ones it has to pass by, such as a channel 21 and
// a lockout given per channel, and an unusable line must not disturb its neighbours.
TEST(VknAsciiImport, AFileOfTheQdProgram) {
    // Lines as the QD export writes them.
    const std::string qd =
        R"("[KBEEP]   "," Keyboard press causes BEEP  =","       N")" "\r\n"
        R"("[ZL]      "," Zendral (TM) chan. =","      %255")" "\r\n"
        R"("[RR]      "," Radio Range                 =","       3")" "\r\n"
        R"("[RF01]    "," Receive  Freq  for channel 01"," =      ", 146.5200)" "\r\n"
        R"("[TF01]    "," Transmit Freq  for channel 01"," =      ", 147.0000)" "\r\n"
        R"("[ALPHA01] "," Alpha for channel          01"," =      ","GATE    ")" "\r\n"
        R"("[RT01]    "," Receive  Tone  for channel 01"," =CTCSS ", 67)" "\r\n"
        R"("[TT01]    "," Transmit Tone  for channel 01"," =CTCSS ", 69.3)" "\r\n"
        R"("[LL01]    "," Low power Lock for channel 01"," =      ", 1)" "\r\n"
        R"("[RT02]    "," Receive  Tone  for channel 02"," =EXT   ", .096)" "\r\n"
        R"("[TT02]    "," Transmit Tone  for channel 02"," =DCS   ", 754)" "\r\n"
        R"("[RF21]    "," Receive  Freq  for channel 21"," =      ", 148.0000)" "\r\n"
        R"("[BUSY01]  "," Busy Channel Lockout for Ch01"," =     Y")" "\r\n";
    TestProgram t;
    readInto(t, qd);
    // There is no [BM] line, so the value comes from [KBEEP].
    EXPECT_EQ(t.program.RadioOptions.BM, "N");
    EXPECT_EQ(t.program.RadioOptions.ZL, 1);  // Open Channel Scan is no channel of the radio
    EXPECT_EQ(t.program.RadioOptions.RR, 3);
    // [BUSY01] says Y for one channel, but BCL is read from its own tag, which is absent, so the
    // default stands.
    EXPECT_EQ(t.program.RadioOptions.BCL, "N");
    // The text sets range 3 and still gives a frequency near 146 MHz. Both are kept, as the import
    // does not hold frequencies against the range.
    EXPECT_EQ(t.cell(column::RxFrequency, 1), 1465200.0f);
    EXPECT_EQ(t.cell(column::TxFrequency, 1), 1470000.0f);
    // CTCSS 67 is code 1. This is cell 41, which is also where a receive frequency for channel 21
    // would fall by index (20 + 21).
    EXPECT_EQ(t.cell(column::RxTone, 1), 1.0f);
    EXPECT_EQ(t.cell(column::TxTone, 1), 0.0f);  // a tone the VKN table lacks
    EXPECT_EQ(t.cell(column::LowPower, 1), 1.0f);
    EXPECT_EQ(t.cell(column::RxTone, 2), 0.0f);  // " =EXT   " names no kind the import knows
    // DCS 754 is the last DCS code, and it is read although the receive tone of the same channel
    // was not recognised.
    EXPECT_EQ(t.cell(column::TxTone, 2), 143.0f);
}

}  // namespace
}  // namespace tavo::vkn
