// unpackRadioImage: the VKN radio's 128 bytes back into the configuration, and round trips
// through the packer.
#include <gtest/gtest.h>

#include "vkn_image_fixture.h"

namespace tavo::vkn {
namespace {

using testing::VknImageFixture;

// Frequencies are in units of 100 Hz, so 1360050 is 136.0050 MHz, and 0 means none. Even 5120000
// is below 2^24, so a float holds them exactly and the grids can be compared for equality.
struct Channel {
    int n;
    float rx, tx, rxTone, txTone;
    bool lowPower;
};

struct RoundTrip {
    const char* name;
    VknRadioOptions options;
    std::vector<Channel> channels;
};

// GoogleTest finds this by argument-dependent lookup and shows the name instead of the struct's
// raw bytes.
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

class VknRoundTrips : public ::testing::TestWithParam<RoundTrip> {};

// Packed, the grid and options cleared, unpacked: the same configuration again.
TEST_P(VknRoundTrips, GiveTheConfigurationBack) {
    const RoundTrip& c = GetParam();
    VknImageFixture f;
    f.program.RadioOptions = c.options;
    for (const Channel& ch : c.channels) f.channel(ch.n, ch.rx, ch.tx, ch.rxTone, ch.txTone, ch.lowPower);
    // Copied before packing, because packRadioImage can itself clear a tone code in the grid.
    const std::vector<float> packedGrid = f.program.CellGrid;
    f.program.packRadioImage();
    // A channel that fails the packer's checks may be written as unprogrammed, and could then not
    // come back.
    ASSERT_EQ(f.program.PackStatus, "OK");

    f.program.resetConfiguration();
    f.program.RadioOptions.XPRG = c.options.XPRG;  // range 1 keeps them as they were
    f.program.RadioOptions.PPRG = c.options.PPRG;
    f.program.unpackRadioImage();
    EXPECT_EQ(f.program.CellGrid, packedGrid);
    const VknRadioOptions& o = f.program.RadioOptions;
    EXPECT_EQ(o.RR, c.options.RR);
    EXPECT_EQ(o.ZL, c.options.ZL);
    EXPECT_EQ(o.TOT, c.options.TOT);
    EXPECT_EQ(o.SCDLY, c.options.SCDLY);
    EXPECT_EQ(o.BM, c.options.BM);
    EXPECT_EQ(o.BCL, c.options.BCL);
    EXPECT_EQ(o.XPRG, c.options.XPRG);
    EXPECT_EQ(o.PPRG, c.options.PPRG);
}

// Takes the range first, while VknRadioOptions is filled by position with the range last.
VknRadioOptions options(std::int16_t range, std::int16_t zl, std::int16_t tot, float scdly, const char* bm,
                        const char* bcl, const char* xprg, const char* pprg) {
    return {zl, tot, scdly, bm, bcl, xprg, pprg, range};
}

// Range 1 also has a channel with a transmit frequency alone (7). In range 2, 150.0063 MHz lies
// off the 5-kHz steps, and 163.8750 MHz at low power packs to the same FFh FFh as an empty word.
INSTANTIATE_TEST_SUITE_P(
    EveryRange, VknRoundTrips,
    ::testing::Values(
        RoundTrip{"Range1", options(1, 3, 16, 1, "N", "Y", "Y", "N"),
                  {{1, 1360000, 1360050, 1, 38, false}, {3, 1739950, 1500000, 40, 144, true},
                   {20, 1555550, 0, 0, 0, false}, {7, 0, 1600000, 0, 159, true}, {8, 1283000, 1830000, 143, 0, false}}},
        RoundTrip{"Range2", options(2, 7, 32, 2, "Y", "N", "Y", "Y"),
                  {{2, 1500125, 1500250, 159, 143, true}, {7, 1455000, 1600000, 0, 0, false},
                   {11, 1740000, 0, 12, 0, false}, {12, 1500063, 1500063, 0, 0, false}, {13, 1839950, 1280000, 0, 0, true},
                   {20, 1626000, 1638750, 0, 0, true}}},
        RoundTrip{"Range3", options(3, 20, 65, 4, "N", "Y", "N", "Y"),
                  {{1, 4500000, 4500125, 0, 0, false}, {10, 4701250, 4819875, 5, 6, true},
                   {19, 4034000, 5120000, 0, 0, true}}}),
    [](const ::testing::TestParamInfo<RoundTrip>& param) { return std::string(param.param.name); });

// In range 2 a 5-kHz low-power transmit frequency from 162.6000 to 163.8750 MHz has a high byte
// of FFh, at 163.8750 MHz a word of FFh FFh; behind a programmed receive word it is kept.
TEST(VknUnpack, LowPowerTransmitFrequenciesWithAHighByteOfFF) {
    // From 162.6000 to 163.8750 MHz is 1.2750 MHz, or 255 steps of 5 kHz: the low byte runs from 0
    // to FFh under one high byte.
    for (float tx : {1626000.0f, 1630000.0f, 1638750.0f}) {
        VknImageFixture f;
        f.channel(4, 1500000, tx, 0, 0, true);
        f.program.packRadioImage();
        // Channel 4's transmit word starts at 40 + 2 * 3 = 46, and its high byte comes second, at
        // 47.
        EXPECT_EQ(f.byte(47), 0xFF) << tx;
        f.program.resetConfiguration();
        f.program.unpackRadioImage();
        EXPECT_EQ(f.cell(column::TxFrequency, 4), tx);
        EXPECT_EQ(f.cell(column::LowPower, 4), 1) << tx;
    }
}

TEST(VknUnpack, NoTransmitBehindAReceiveWordWithoutItsTransmitBit) {
    VknImageFixture f;
    // This also sets the used bits in bytes 122 to 125, so the empty channels below show that the
    // words decide, not those bits.
    for (int i = 0; i < 128; ++i) f.program.RadioImage[static_cast<std::size_t>(i)] = 0xFF;
    f.program.RadioImage[120] = 0x20;  // range 2
    // Channel 1: 150.0000 MHz (5 kHz) with bit 6 clear; its transmit word says 155.0000 MHz.
    f.program.RadioImage[0] = 0x0E;
    // The high byte is stored with its bits reversed: 25h stands for A4h, bit 6 clear. With the
    // transmit bit it would be E4h, stored as 27h.
    f.program.RadioImage[1] = 0x25;
    f.program.RadioImage[40] = 0x08;
    f.program.RadioImage[41] = 0x9D;
    f.program.unpackRadioImage();
    EXPECT_EQ(f.cell(column::RxFrequency, 1), 1500000);
    EXPECT_EQ(f.cell(column::TxFrequency, 1), 0);
    EXPECT_EQ(f.cell(column::LowPower, 1), 0);
    // Every other channel: both words FFh FFh, an empty channel.
    for (int n = 2; n <= kChannels; ++n) {
        EXPECT_EQ(f.cell(column::RxFrequency, n), 0) << n;
        EXPECT_EQ(f.cell(column::TxFrequency, n), 0) << n;
        EXPECT_EQ(f.cell(column::LowPower, n), 0) << n;
    }
}

TEST(VknUnpack, ToneCodesByByte) {
    // The cases mark the edges of three runs: up to 38 the byte is the code, 64 to 79 add 80 (64
    // gives 144), and from 128 on 88 is taken off (231 gives 143). The gaps between give 0. Bytes
    // 64 and 232 both read as 144, which the packer writes as 64.
    const std::pair<int, float> cases[] = {{0, 0},    {38, 38},   {39, 0},    {63, 0},   {64, 144}, {79, 159},
                                           {80, 0},   {127, 0},   {128, 40},  {231, 143}, {232, 144}, {255, 167}};
    for (const auto& [byte, code] : cases) {
        VknImageFixture f;
        f.program.RadioImage[80] = static_cast<std::int16_t>(byte);
        f.program.RadioImage[81] = static_cast<std::int16_t>(byte);
        f.program.unpackRadioImage();
        EXPECT_EQ(f.cell(column::RxTone, 1), code) << byte;
        EXPECT_EQ(f.cell(column::TxTone, 1), code) << byte;
    }
}

TEST(VknUnpack, OptionBytesByRange) {
    struct Case {
        int a, b, byte41;
        std::int16_t range, zl;
        const char *bm, *xprg, *pprg;
    };
    // The low five bits of b are ZL less one: 7Fh gives 31 + 1 = 32, past the 20 where the option
    // key's cycle ends. In ranges 2 and 3 a set bit 6 of a means BM "N", a set bit 5 of b XPRG "N"
    // and a set bit 6 of b PPRG "Y"; the last row's FFh in byte 41 must not reach BM.
    const Case cases[] = {
        // Bits 4-5 of 0 read as range 1; range 1 takes BM from byte 41 and keeps XPRG, PPRG.
        {0x00, 0x00, 0x01, 1, 1, "N", "kept", "kept"},
        {0x30, 0xFF, 0x00, 1, 32, "Y", "kept", "kept"},
        {0x60, 0x7F, 0x01, 2, 32, "N", "N", "Y"},
        {0x10, 0x80, 0xFF, 3, 1, "Y", "Y", "N"},
    };
    for (const Case& c : cases) {
        VknImageFixture f;
        // Neither "Y" nor "N", so a write of either would show.
        f.program.RadioOptions.XPRG = "kept";
        f.program.RadioOptions.PPRG = "kept";
        f.program.RadioImage[120] = static_cast<std::int16_t>(c.a);
        f.program.RadioImage[121] = static_cast<std::int16_t>(c.b);
        f.program.RadioImage[41] = static_cast<std::int16_t>(c.byte41);
        f.program.unpackRadioImage();
        const VknRadioOptions& o = f.program.RadioOptions;
        EXPECT_EQ(o.RR, c.range) << c.a;
        EXPECT_EQ(o.ZL, c.zl) << c.a;
        EXPECT_EQ(o.BM, c.bm) << c.a;
        EXPECT_EQ(o.XPRG, c.xprg) << c.a;
        EXPECT_EQ(o.PPRG, c.pprg) << c.a;
    }
}

TEST(VknUnpack, TakesTheSnapshotAndLeavesNameSerialAndFileAlone) {
    VknImageFixture f;
    f.program.MemoFields = {"NAME", "SERIAL"};
    f.program.CurrentFileName = "A.CFG";
    f.channel(1, 1500000, 1500000);
    f.program.packRadioImage();
    f.program.unpackRadioImage();
    // Channel 1 was entered and not saved, yet after unpacking the configuration counts as
    // unchanged.
    EXPECT_FALSE(f.program.configurationChanged());
    EXPECT_EQ(f.program.MemoFields.name, "NAME");
    EXPECT_EQ(f.program.MemoFields.serialNumber, "SERIAL");
    EXPECT_EQ(f.program.CurrentFileName, "A.CFG");
    EXPECT_EQ(f.machine.row(1).substr(0, 33), "'Unpacking data to Radio Format' ");
}

}  // namespace
}  // namespace tavo::vkn
