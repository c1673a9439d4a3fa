// unpackRadioImage: the GZ radio's 128 bytes back into the configuration, whatever they hold.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "gz_image_fixture.h"

namespace tavo::gz {
namespace {

using testing::GzImageFixture;

// One example: image sets bytes, and in some cases options, before the unpack, and expect checks
// the configuration after it. Bytes an example does not set stay as the fixture made them.
struct UnpackCase {
    const char* name;
    std::function<void(GzImageFixture&)> image;
    std::function<void(GzImageFixture&)> expect;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in its messages instead of
// a dump of the struct's bytes.
void PrintTo(const UnpackCase& c, std::ostream* os) { *os << c.name; }

class GzUnpackExamples : public ::testing::TestWithParam<UnpackCase> {};

TEST_P(GzUnpackExamples, GiveThisConfiguration) {
    GzImageFixture f;
    GetParam().image(f);
    f.program.unpackRadioImage();
    GetParam().expect(f);
    // Holds for the examples that alter options beforehand too: whatever the unpack leaves counts
    // as the unchanged configuration, so the guard has nothing to ask about.
    EXPECT_FALSE(f.program.configurationChanged());
}

// Returns a reference because the image lambdas write options through it; the four helpers below
// only read cells.
GzRadioOptions& options(GzImageFixture& f) { return f.program.RadioOptions; }
// Frequencies are in units of 100 Hz, so 1484625 is 148.4625 MHz, and 0 means none.
float rx(GzImageFixture& f, int c) { return f.cell(column::RxFrequency, c); }
float tx(GzImageFixture& f, int c) { return f.cell(column::TxFrequency, c); }
float rxTone(GzImageFixture& f, int c) { return f.cell(column::RxTone, c); }
float txTone(GzImageFixture& f, int c) { return f.cell(column::TxTone, c); }

// Channel 16 has bytes 4 to 7, and channel c from 1 to 15 the four from 4 * c + 4: two for
// receive, then two for transmit. Channel 15 therefore starts at 64. The receive tones start with
// channel 1 at byte 68, the transmit tones at byte 84.
INSTANTIATE_TEST_SUITE_P(
    Channels, GzUnpackExamples,
    ::testing::Values(
        UnpackCase{"SixPointTwoFiveKhz", [](auto& f) { f.setBytes(8, {0x48, 0x6A}); },
                   [](auto& f) { EXPECT_EQ(rx(f, 1), 1484625); EXPECT_EQ(options(f).RR, 1); }},
        UnpackCase{"UhfSetsRangeTwo", [](auto& f) { f.setBytes(64, {0x0B, 0xE1, 0x19, 0x41}); },
                   [](auto& f) { EXPECT_EQ(rx(f, 15), 4500000); EXPECT_EQ(tx(f, 15), 4500000); EXPECT_EQ(options(f).RR, 2); }},
        UnpackCase{"ChannelSixteenFirst", [](auto& f) { f.setBytes(4, {0x3C, 0xD4, 0x14, 0xAC}); },
                   [](auto& f) { EXPECT_EQ(rx(f, 16), 1480000); EXPECT_EQ(tx(f, 16), 1500000); }},
        // The last word that is not empty decides the range.
        UnpackCase{"LaterVhfWordDecidesTheRange", [](auto& f) { f.setBytes(8, {0x0B, 0xE1}), f.setBytes(12, {0x3C, 0xD4}); },
                   [](auto& f) { EXPECT_EQ(options(f).RR, 1); }},
        UnpackCase{"LaterUhfWordDecidesTheRange", [](auto& f) { f.setBytes(8, {0x3C, 0xD4}), f.setBytes(12, {0x0B, 0xE1}); },
                   [](auto& f) { EXPECT_EQ(options(f).RR, 2); }},
        UnpackCase{"NoWordKeepsTheRange", [](auto& f) { options(f).RR = 2; },
                   [](auto& f) { EXPECT_EQ(options(f).RR, 2); EXPECT_EQ(rx(f, 1), 0); }},
        // A transmit frequency or tone counts only behind a receive frequency.
        UnpackCase{"TransmitNeedsAReceiveFrequency", [](auto& f) { f.setBytes(10, {0x14, 0xAC}), f.setBytes(68, {0x23}), f.setBytes(84, {0x12}); },
                   [](auto& f) { EXPECT_EQ(tx(f, 1), 0); EXPECT_EQ(rxTone(f, 1), 0); EXPECT_EQ(txTone(f, 1), 0); }},
        UnpackCase{"TransmitToneNeedsATransmitFrequency", [](auto& f) { f.setBytes(8, {0x3C, 0xD4}), f.setBytes(68, {0x23}), f.setBytes(84, {0x12}); },
                   [](auto& f) { EXPECT_EQ(rxTone(f, 1), 23); EXPECT_EQ(txTone(f, 1), 0); }},
        // Tone bytes: 50h and below as BCD, a nibble above 9 taken as it is, anything that
        // comes to more than 50 none.
        UnpackCase{"ToneBytes", [](auto& f) {
                       // All five channels need both frequencies, or their tones would be dropped
                       // before the tone bytes were looked at.
                       for (int c = 1; c <= 5; ++c) f.setBytes(4 * c + 4, {0x3C, 0xD4, 0x14, 0xAC});
                       // High nibble times ten plus low nibble: 23h gives 23, 1Ah gives 10 + 10 =
                       // 20, 4Bh gives 40 + 11 = 51 and so none, 51h likewise none, and 50h just
                       // fits.
                       f.setBytes(68, {0x23, 0x1A, 0x4B, 0x51, 0x50});
                       // 4Fh lies below 50h as a byte but comes to 40 + 15 = 55, so the limit must
                       // be applied to the decoded value and not to the byte.
                       f.setBytes(84, {0x50, 0x09, 0xFF, 0x4F, 0x00});
                   },
                   [](auto& f) {
                       const std::vector<float> rxTones{rxTone(f, 1), rxTone(f, 2), rxTone(f, 3), rxTone(f, 4), rxTone(f, 5)};
                       const std::vector<float> txTones{txTone(f, 1), txTone(f, 2), txTone(f, 3), txTone(f, 4), txTone(f, 5)};
                       EXPECT_EQ(rxTones, (std::vector<float>{23, 20, 0, 0, 50}));
                       EXPECT_EQ(txTones, (std::vector<float>{50, 9, 0, 0, 0}));
                   }}),
    [](const ::testing::TestParamInfo<UnpackCase>& param) { return std::string(param.param.name); });

// Byte 100 holds the scan delay in its high nibble and the time-out in its low one. Byte 101 holds
// tenths of a second for EXT above the flag bits: 4 for BM, 2 for CHN1, 1 for OFPR. RR has no
// place in these bytes; it follows from the frequency words.
INSTANTIATE_TEST_SUITE_P(
    Options, GzUnpackExamples,
    ::testing::Values(
        UnpackCase{"Defaults", [](auto& f) { options(f) = {.EXT = 0.3f, .OHS = "Y", .RR = 1, .PIR = 4, .TOT = 60, .SCDLY = 2.0f,
                                                          .BM = "N", .CHN1 = "Y", .OFPR = "N", .XTIME = 300}; },
                   [](auto& f) {
                       // The options were preset to other values, so these results show that the
                       // unpack writes the defaults and does not just leave fields alone. BM and
                       // OFPR are stored inverted: a clear bit reads as "Y".
                       const GzRadioOptions& o = options(f);
                       EXPECT_EQ(o.EXT, 0); EXPECT_EQ(o.OHS, "N"); EXPECT_EQ(o.PIR, 16); EXPECT_EQ(o.TOT, 0);
                       EXPECT_EQ(o.SCDLY, 0.68f); EXPECT_EQ(o.BM, "Y"); EXPECT_EQ(o.CHN1, "N"); EXPECT_EQ(o.OFPR, "Y");
                       EXPECT_EQ(o.XTIME, 100);
                   }},
        UnpackCase{"EveryFlag", [](auto& f) { f.setBytes(100, {0x44, 0x57, 0x30, 0, 0x05}); },
                   [](auto& f) {
                       // 44h is 4 for 2.0 seconds and 4 for 120 seconds. 57h is five tenths with
                       // all three flag bits set, which turns BM and OFPR to "N" but CHN1 to "Y".
                       const GzRadioOptions& o = options(f);
                       EXPECT_EQ(o.EXT, 0.5f); EXPECT_EQ(o.OHS, "Y"); EXPECT_EQ(o.PIR, 5); EXPECT_EQ(o.TOT, 120);
                       EXPECT_EQ(o.SCDLY, 2.0f); EXPECT_EQ(o.BM, "N"); EXPECT_EQ(o.CHN1, "Y"); EXPECT_EQ(o.OFPR, "N");
                       EXPECT_EQ(o.XTIME, 300);
                   }},
        UnpackCase{"NineTenthsWithFlags", [](auto& f) { f.setBytes(101, {0x95}); },
                   [](auto& f) {
                       // The comparison is exact, so nine tenths must come out as the very float
                       // 0.9f, not as a sum of steps such as 0.9000001. The low nibble 5 sets the
                       // bits of BM and OFPR and leaves that of CHN1 clear.
                       EXPECT_EQ(options(f).EXT, 0.9f); EXPECT_EQ(options(f).BM, "N"); EXPECT_EQ(options(f).OFPR, "N");
                       EXPECT_EQ(options(f).CHN1, "N");
                   }},
        // The low four bits never round into a decoder time (0Ch / 16 would round to 1), and
        // nine tenths with bit 3 set stay nine.
        UnpackCase{"LowBitsAreNoDecoderTime", [](auto& f) { f.setBytes(101, {0x0C}); },
                   [](auto& f) { EXPECT_EQ(options(f).EXT, 0); EXPECT_EQ(options(f).BM, "N"); }},
        UnpackCase{"NineTenthsWithBitThree", [](auto& f) { f.setBytes(101, {0x98}); }, [](auto& f) { EXPECT_EQ(options(f).EXT, 0.9f); }},
        UnpackCase{"TenthsPastNine", [](auto& f) { f.setBytes(101, {0xA0}); }, [](auto& f) { EXPECT_EQ(options(f).EXT, 0); }},
        UnpackCase{"OtherScanAndTimeOutBits", [](auto& f) { f.setBytes(100, {0x63}); },
                   [](auto& f) { EXPECT_EQ(options(f).SCDLY, 0.68f); EXPECT_EQ(options(f).TOT, 0); }},
        UnpackCase{"ScanDelayAndTimeOut", [](auto& f) { f.setBytes(100, {0x21}); },
                   [](auto& f) { EXPECT_EQ(options(f).SCDLY, 1.3f); EXPECT_EQ(options(f).TOT, 30); }},
        UnpackCase{"PriorityLowNibble", [](auto& f) { f.setBytes(104, {0x13}); }, [](auto& f) { EXPECT_EQ(options(f).PIR, 3); }},
        UnpackCase{"PriorityZeroIsSixteen", [](auto& f) { f.setBytes(104, {0xF0}); }, [](auto& f) { EXPECT_EQ(options(f).PIR, 16); }}),
    [](const ::testing::TestParamInfo<UnpackCase>& param) { return std::string(param.param.name); });

TEST(GzUnpack, LeavesTheMemoFieldsAndShowsItsTitle) {
    GzImageFixture f;
    f.program.MemoFields = {"Depot", "S1"};
    f.setBytes(8, {0x0B, 0xE1});
    f.machine.run([&](platform::Machine&) { f.program.unpackRadioImage(); });
    // The image has no room for the memo fields, so an unpack must not clear them.
    EXPECT_EQ(f.program.MemoFields.name, "Depot");
    EXPECT_EQ(f.machine.row(1), "'Unpacking data to Radio Format'" + std::string(48, ' '));
    // One dot for the UHF word, then one a channel for receive and for transmit.
    EXPECT_EQ(f.machine.row(2), std::string(33, '.') + std::string(47, ' '));
}

// What the packer makes the unpacker gives back, in both ranges.
TEST(GzUnpack, GivesBackWhatThePackerMade) {
    const auto configure = [](GzImageFixture& f, std::int16_t range) {
        // RR has to be right before the pack, because the packer checks each channel against the
        // range and refuses VHF frequencies in range 2.
        f.program.RadioOptions = {.EXT = 0.7f, .OHS = "Y", .RR = range, .PIR = 16, .TOT = 30, .SCDLY = 1.3f,
                                  .BM = "N", .CHN1 = "Y", .OFPR = "Y", .XTIME = 300};
        if (range == 1) {
            f.channel(1, 1340000, 1740000, 1, 50);
            // 1480063 stands for 148.00625 MHz, which is 1480062.5 units: the unpack must round
            // the half up to arrive at the same cell.
            f.channel(2, 1484625, 1480063, 23, 0);
            // Without a transmit frequency the transmit tone must be 0 here, since the unpack
            // would drop any other and the grids would differ.
            f.channel(9, 1739950, 0, 0, 0);
        } else {
            f.channel(1, 3100000, 5120000, 12, 13);
            f.channel(2, 4500125, 0, 0, 0);
        }
        // Channel 16 has to be programmed in both ranges, because PIR is 16: the packer moves a
        // priority that points to an empty channel, and the options would no longer be those set
        // above.
        f.channel(16, range == 1 ? 1620000 : 4000000, range == 1 ? 1620000 : 4000000, 7, 8);
    };
    for (const std::int16_t range : {std::int16_t{1}, std::int16_t{2}}) {
        SCOPED_TRACE(range);
        GzImageFixture f;
        configure(f, range);
        f.program.packRadioImage();
        // A refused channel can go out with empty words, so comparing the grids makes sense only
        // after a clean pack.
        ASSERT_EQ(f.program.PackStatus, "OK");
        // A second fixture takes nothing but the 128 bytes, so no value can survive merely by
        // having stayed in the first program.
        GzImageFixture g;
        for (int i = 0; i < 128; ++i) g.setBytes(i, {f.byte(i)});
        g.program.unpackRadioImage();
        EXPECT_EQ(g.program.CellGrid, f.program.CellGrid);
        const GzRadioOptions& a = f.program.RadioOptions;
        const GzRadioOptions& b = g.program.RadioOptions;
        EXPECT_EQ(b.EXT, 0.7f); EXPECT_EQ(b.OHS, a.OHS); EXPECT_EQ(b.RR, a.RR); EXPECT_EQ(b.PIR, a.PIR);
        EXPECT_EQ(b.TOT, a.TOT); EXPECT_EQ(b.SCDLY, a.SCDLY); EXPECT_EQ(b.BM, a.BM); EXPECT_EQ(b.CHN1, a.CHN1);
        EXPECT_EQ(b.OFPR, a.OFPR); EXPECT_EQ(b.XTIME, a.XTIME);
    }
}

// Any 128 bytes give cells the program can show: frequencies in whole units, tone codes of
// the table.
TEST(GzUnpack, AnyImageGivesACellGridOfTheTable) {
    // The fixed seed gives the same 300 images in each run, so a failure can be repeated.
    std::mt19937 random(15);
    for (int round = 0; round < 300; ++round) {
        GzImageFixture f;
        for (int i = 0; i < 128; ++i) f.setBytes(i, {static_cast<int>(random() % 256)});
        f.program.unpackRadioImage();
        for (int c = 1; c <= kChannels; ++c) {
            // Words on a 6.25 kHz step can fall on half a unit, 62.5 units being one step, so this
            // fails if the unpack leaves out its rounding.
            ASSERT_EQ(std::floor(rx(f, c)), rx(f, c));
            ASSERT_GE(rx(f, c), 0);
            ASSERT_GE(tx(f, c), 0);
            for (const float tone : {rxTone(f, c), txTone(f, c)}) {
                ASSERT_GE(tone, 0);
                // Nibbles can decode to as much as 15 * 10 + 15 = 165, so the upper bound depends
                // on the unpack turning codes outside the table into 0.
                ASSERT_LE(tone, kToneCodes);
            }
        }
        // Only the low nibble of byte 104 counts: 1 to 15 stand as they are and 0 becomes 16, so
        // no byte leads outside the channels.
        ASSERT_GE(f.program.RadioOptions.PIR, 1);
        ASSERT_LE(f.program.RadioOptions.PIR, kChannels);
        // The high nibble of byte 101 can reach 15, but tenths past nine become 0.
        ASSERT_LE(f.program.RadioOptions.EXT, 0.9f);
    }
}

}  // namespace
}  // namespace tavo::gz
