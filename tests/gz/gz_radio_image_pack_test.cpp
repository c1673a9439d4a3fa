// packRadioImage: the configuration into the GZ radio's 128 bytes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gz_image_fixture.h"

namespace tavo::gz {
namespace {

using Bytes = std::vector<int>;
using testing::GzImageFixture;

struct PackCase {
    const char* name;
    std::function<void(GzImageFixture&)> configure;
    int offset;
    Bytes expected;
    const char* packStatus = "OK";
};

void PrintTo(const PackCase& c, std::ostream* os) { *os << c.name; }

class GzPackExamples : public ::testing::TestWithParam<PackCase> {};

TEST_P(GzPackExamples, GiveTheseBytes) {
    const PackCase& c = GetParam();
    GzImageFixture f;
    c.configure(f);
    f.program.packRadioImage();
    EXPECT_EQ(f.bytes(c.offset, static_cast<int>(c.expected.size())), c.expected);
    EXPECT_EQ(f.program.PackStatus, c.packStatus);
    EXPECT_EQ(f.program.ChannelCheckStatus, "");
}

GzRadioOptions& options(GzImageFixture& f) { return f.program.RadioOptions; }

INSTANTIATE_TEST_SUITE_P(
    Channels, GzPackExamples,
    ::testing::Values(
        // Channel 16 comes first, channel 1 at bytes 8 to 11, channel 15 at 64 to 67.
        PackCase{"ChannelSixteenFirst", [](auto& f) { f.channel(16, 1480000, 1500000); }, 4, {0x3C, 0xD4, 0x14, 0xAC, 0, 0, 0, 0}},
        PackCase{"ChannelOne", [](auto& f) { f.channel(1, 1484625, 0); }, 4, {0, 0, 0, 0, 0x48, 0x6A, 0, 0}},
        PackCase{"ChannelFifteen", [](auto& f) { options(f).RR = 2, f.channel(15, 4500000, 4500000); }, 64, {0x0B, 0xE1, 0x19, 0x41}},
        // A failing channel whose receive frequency lies in 134 to 148 MHz keeps its receive word.
        PackCase{"ExtendedZoneKeepsTheReceiveWord", [](auto& f) { f.channel(1, 1340000, 1750000); }, 8, {0x32, 0x04, 0x0D, 0x10}, ""},
        PackCase{"FailingOutsideTheZone", [](auto& f) { f.channel(1, 1500000, 1750000); }, 8, {0, 0, 0x0D, 0x10}, ""},
        // VHF in the UHF range fails its check, and is kept only inside the zone.
        PackCase{"ZoneInEitherRange", [](auto& f) { options(f).RR = 2, f.channel(1, 1400000, 0); }, 8, {0x3F, 0x24, 0, 0}, ""},
        // 200.0000 MHz would be read as 118.0800 MHz: it goes as no transmit.
        PackCase{"WrappingTransmitGoesAsNone", [](auto& f) { f.channel(1, 1400000, 2000000); }, 8, {0x3F, 0x24, 0, 0}, ""},
        PackCase{"ThreeHundredMegahertzTransmitGoesAsNone", [](auto& f) { f.channel(1, 1400000, 3000000); }, 8, {0x3F, 0x24, 0, 0}, ""},
        // The one channel of range 1 whose word is the empty one: it passes its check, but the
        // configuration does not pack cleanly.
        PackCase{"TransmitWithTheEmptyWord", [](auto& f) { f.channel(1, 1500000, 1638800); }, 8, {0x33, 0x34, 0, 0}, ""},
        PackCase{"Bitmap", [](auto& f) {
                     for (int c : {1, 8, 9, 16}) f.channel(c, 1500000, 0);
                     f.channel(2, 0, 1500000);
                 }, 2, {0x81, 0x81}},
        PackCase{"Tones", [](auto& f) { f.channel(1, 1500000, 1500000, 23, 50), f.channel(2, 1500000, 0, 12.5f, 13.5f); },
                 68, {0x23, 0x12}},
        PackCase{"TransmitTones", [](auto& f) { f.channel(1, 1500000, 1500000, 23, 50), f.channel(2, 1500000, 0, 12.5f, 13.5f); },
                 84, {0x50, 0x14}}),
    [](const ::testing::TestParamInfo<PackCase>& param) { return std::string(param.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Options, GzPackExamples,
    ::testing::Values(
        PackCase{"Defaults", [](auto&) {}, 100, {0, 0, 0, 0, 1}},
        PackCase{"EveryFlag", [](auto& f) {
                     options(f) = {.EXT = 0.5f, .OHS = "Y", .TOT = 120, .SCDLY = 2.0f, .BM = "N", .CHN1 = "Y", .OFPR = "N", .XTIME = 300};
                 }, 100, {0x44, 0x57, 0x30, 0, 1}},
        PackCase{"ScanDelayAndTimeOut", [](auto& f) { options(f).SCDLY = 1.3f, options(f).TOT = 60; }, 100, {0x22}},
        PackCase{"ThirtySecondTimeOut", [](auto& f) { options(f).TOT = 30; }, 100, {0x01}},
        // Nine steps of the EXT key add up to 0.9000001.
        PackCase{"NineTenths", [](auto& f) { options(f).EXT = 0.9000001f; }, 101, {0x90}},
        PackCase{"ExtPastTheField", [](auto& f) { options(f).EXT = 1.0f; }, 101, {0x00}},
        PackCase{"PriorityChannel", [](auto& f) { options(f).PIR = 5, f.channel(5, 1500000, 0); }, 104, {5}},
        PackCase{"PrioritySixteenAsZero", [](auto& f) { options(f).PIR = 16, f.channel(16, 1500000, 0); }, 104, {0}},
        PackCase{"PriorityOnAnEmptyChannel", [](auto& f) {
                     options(f).PIR = 9, f.channel(4, 1500000, 0), f.channel(12, 1500000, 0);
                 }, 104, {4}},
        PackCase{"PriorityBeyondTheChannels", [](auto& f) { options(f).PIR = 40, f.channel(7, 1500000, 0); }, 104, {7}}),
    [](const ::testing::TestParamInfo<PackCase>& param) { return std::string(param.param.name); });

TEST(GzPack, AnEmptyConfigurationGivesTheBareImage) {
    GzImageFixture f;
    f.program.packRadioImage();
    Bytes expected(128, 0);
    expected[1] = 0xC1;
    expected[104] = 1;
    EXPECT_EQ(f.bytes(0, 128), expected);
    EXPECT_EQ(f.program.PackStatus, "OK");
}

// What the packer cannot hold it changes in the configuration too: the option panel then
// shows what went to the radio.
TEST(GzPack, ChangesWhatTheImageCannotHold) {
    GzImageFixture f;
    f.program.RadioOptions.EXT = 1.0f;
    f.program.RadioOptions.PIR = 9;
    f.channel(3, 1500000, 1500000, 51, -2);
    f.channel(4, 1500000, 1500000, 50.4f, 0);
    f.program.packRadioImage();
    EXPECT_EQ(f.program.RadioOptions.EXT, 0);
    EXPECT_EQ(f.program.RadioOptions.PIR, 3);
    EXPECT_EQ(f.cell(column::RxTone, 3), 0);
    EXPECT_EQ(f.cell(column::TxTone, 3), 0);
    EXPECT_EQ(f.cell(column::RxTone, 4), 50.4f);
    EXPECT_EQ(f.bytes(70, 2), (Bytes{0x00, 0x50}));
    EXPECT_EQ(f.byte(86), 0x00);
    // A failing channel stays on screen as typed.
    f.channel(5, 1500020, 0);
    f.program.packRadioImage();
    EXPECT_EQ(f.cell(column::RxFrequency, 5), 1500020);
    EXPECT_EQ(f.bytes(24, 2), (Bytes{0, 0}));
}

// Bytes 103 and 105 to 127 go back as the last read or load left them.
TEST(GzPack, KeepsTheBytesNoFieldNames) {
    GzImageFixture f;
    for (int i = 0; i < 128; ++i) f.setBytes(i, {0xA5});
    f.program.packRadioImage();
    EXPECT_EQ(f.byte(103), 0xA5);
    for (int i = 105; i < 128; ++i) EXPECT_EQ(f.byte(i), 0xA5) << i;
    EXPECT_EQ(f.bytes(0, 4), (Bytes{0, 0xC1, 0, 0}));
    EXPECT_EQ(f.bytes(100, 3), (Bytes{0, 0, 0}));
}

TEST(GzPack, ShowsItsTitleAndADotPerStep) {
    GzImageFixture f;
    f.machine.run([&](platform::Machine&) { f.program.packRadioImage(); });
    EXPECT_EQ(f.machine.row(1), "'Packing data to Radio Format'" + std::string(50, ' '));
    EXPECT_EQ(f.machine.row(2), std::string(80, '.'));
    EXPECT_EQ(f.machine.row(3), std::string(16, '.') + std::string(64, ' '));
}

}  // namespace
}  // namespace tavo::gz
