// packRadioImage: the configuration into the VKN radio's 128 bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "vkn_image_fixture.h"

namespace tavo::vkn {
namespace {

using Bytes = std::vector<int>;
using testing::VknImageFixture;

struct PackCase {
    const char* name;
    std::function<void(VknImageFixture&)> configure;
    int offset;
    Bytes expected;
    const char* packStatus = "OK";
};

void PrintTo(const PackCase& c, std::ostream* os) { *os << c.name; }

class VknPackExamples : public ::testing::TestWithParam<PackCase> {};

TEST_P(VknPackExamples, GiveTheseBytes) {
    const PackCase& c = GetParam();
    VknImageFixture f;
    c.configure(f);
    f.program.packRadioImage();
    EXPECT_EQ(f.bytes(c.offset, static_cast<int>(c.expected.size())), c.expected);
    EXPECT_EQ(f.program.PackStatus, c.packStatus);
}

void range(VknImageFixture& f, std::int16_t r) { f.program.RadioOptions.RR = r; }

INSTANTIATE_TEST_SUITE_P(
    Words, VknPackExamples,
    ::testing::Values(
        // Range 1, 150.0000 / 155.0000 MHz: receive H 64h with the transmit bit, transmit H 39h.
        PackCase{"Range1Receive", [](auto& f) { range(f, 1), f.channel(1, 1500000, 1550000); }, 0, {0x0E, 0x26}},
        PackCase{"Range1Transmit", [](auto& f) { range(f, 1), f.channel(1, 1500000, 1550000); }, 40, {0x08, 0x9C}},
        PackCase{"Range1BeepOff", [](auto& f) {
                     range(f, 1), f.channel(1, 1500000, 1550000);
                     f.program.RadioOptions.BM = "N";
                 }, 40, {0x08, 0x9D}},
        // Low power sets bit 6 of the transmit H: 79h reversed is 9Eh.
        PackCase{"Range1LowPower", [](auto& f) { range(f, 1), f.channel(2, 1500000, 1550000, 0, 0, true); }, 42, {0x08, 0x9E}},
        // Range 1 without a receive frequency: H 80h plus the transmit bit, L of 0 (40h);
        // without a transmit frequency the word of 0 (3Fh F8h).
        PackCase{"Range1Unprogrammed", [](auto& f) { range(f, 1); }, 2, {0x02, 0x01}},
        PackCase{"Range1NoTransmit", [](auto& f) { range(f, 1), f.channel(2, 1500000, 0); }, 42, {0x1F, 0xFC}},
        PackCase{"Range1ReceiveWithoutTransmitBit", [](auto& f) { range(f, 1), f.channel(2, 1500000, 0); }, 2, {0x0E, 0x24}},
        PackCase{"Range1OnlyTransmit", [](auto& f) { range(f, 1), f.channel(2, 0, 1550000); }, 2, {0x02, 0x03}},
        // Range 3, 460.0000 MHz with a transmit frequency: H 41h, L B0h, rotated.
        PackCase{"Range3Rotated", [](auto& f) { range(f, 3), f.channel(1, 4600000, 4600000); }, 0, {0x06, 0xC2}},
        PackCase{"Range2SixPointTwoFive", [](auto& f) { f.channel(1, 1500062, 0); }, 0, {0x9A, 0x08}},
        PackCase{"Range2Unprogrammed", [](auto& f) { f.channel(2, 1500062, 0); }, 40, {0xFF, 0xFF, 0xFF, 0xFF}},
        PackCase{"Range3Unprogrammed", [](auto& f) { range(f, 3); }, 0, Bytes(4, 0xFF)},
        // A channel that fails only by its step inside the extended zone keeps its words.
        PackCase{"ExtendedZonePassesThrough", [](auto& f) { range(f, 1), f.channel(1, 1400020, 0); }, 0, {0x05, 0x38}, ""},
        // Outside the zone its receive frequency goes as unprogrammed (range 1: H 80h, its own L).
        PackCase{"FailingOutsideTheZone", [](auto& f) { range(f, 1), f.channel(1, 1500020, 0); }, 0, {0x0E, 0x01}, ""},
        PackCase{"FailingOutsideTheZoneRange2", [](auto& f) { f.channel(1, 1900000, 1500000); }, 0, {0xFF, 0xFF}, ""},
        // 200.0000 MHz would wrap to 118.0800 MHz: behind the zone's receive word it goes as no
        // transmit, and the receive word loses its transmit bit.
        PackCase{"WrappingTransmitGoesAsNone", [](auto& f) { f.channel(1, 1400000, 2000000); }, 40, {0xFF, 0xFF}, ""},
        PackCase{"WrappingTransmitClearsBit6", [](auto& f) { f.channel(1, 1400000, 2000000); }, 0, {0x05, 0x39}, ""},
        PackCase{"OffStepTransmitGoesAsNone", [](auto& f) { range(f, 1), f.channel(1, 1400000, 1400020); }, 40, {0x1F, 0xFC}, ""}),
    [](const ::testing::TestParamInfo<PackCase>& param) { return std::string(param.param.name); });

INSTANTIATE_TEST_SUITE_P(
    OptionBytes, VknPackExamples,
    ::testing::Values(
        PackCase{"Range2Defaults", [](auto&) {}, 120, {0x20, 0xA0}},
        PackCase{"Range1Maximum", [](auto& f) {
                     range(f, 1);
                     f.program.RadioOptions.SCDLY = 4, f.program.RadioOptions.TOT = 65, f.program.RadioOptions.BCL = "Y";
                 }, 120, {0xBF, 0x80}},
        PackCase{"Range3AllSet", [](auto& f) {
                     range(f, 3);
                     f.program.RadioOptions.ZL = 20, f.program.RadioOptions.BM = "N", f.program.RadioOptions.PPRG = "Y";
                 }, 120, {0x50, 0x80 | 19 | 0x20 | 0x40}},
        PackCase{"Range2TimersInTheirBits", [](auto& f) {
                     f.program.RadioOptions.SCDLY = 1, f.program.RadioOptions.TOT = 16, f.program.RadioOptions.XPRG = "Y";
                 }, 120, {0x25, 0x80}},
        PackCase{"ValuesOutsideTheCyclesGiveZero", [](auto& f) {
                     f.program.RadioOptions.SCDLY = 3, f.program.RadioOptions.TOT = 20;
                 }, 120, {0x20, 0xA0}},
        // Range 1 has no priority options; its beep option sits in byte 41.
        PackCase{"Range1LeavesPriorityBitsClear", [](auto& f) {
                     range(f, 1);
                     f.program.RadioOptions.BM = "N", f.program.RadioOptions.PPRG = "Y", f.program.RadioOptions.XPRG = "N";
                 }, 120, {0x30, 0x80}},
        // A range the radios do not have (from an imported file) packs as range 1.
        PackCase{"ARangeTheRadiosDoNotHavePacksAsRange1", [](auto& f) {
                     range(f, 5);
                     f.program.RadioOptions.BM = "N", f.program.RadioOptions.PPRG = "Y", f.program.RadioOptions.XPRG = "N";
                 }, 120, {0x30, 0x80}}),
    [](const ::testing::TestParamInfo<PackCase>& param) { return std::string(param.param.name); });

TEST(VknPack, ToneBytesByCode) {
    const std::pair<float, int> cases[] = {{0, 0},     {1, 1},     {38, 38},  {39, 0},   {40, 128}, {143, 231},
                                           {144, 64},  {159, 79},  {160, 0},  {231, 0},  {240, 0},  {38.4f, 38}};
    for (const auto& [code, byte] : cases) {
        VknImageFixture f;
        f.channel(3, 1500000, 1500000, code, code);
        f.program.packRadioImage();
        EXPECT_EQ(f.bytes(84, 2), (Bytes{byte, byte})) << code;
        // Only a code past the last that a byte can stand for is cleared in the grid.
        EXPECT_EQ(f.cell(column::RxTone, 3), code > 231 ? 0 : code) << code;
    }
}

TEST(VknPack, ChannelUsedBitsAndTheKeptBytes) {
    VknImageFixture f;
    for (int n : {1, 9, 16, 20}) f.channel(n, 1500000, 0);
    f.cell(column::RxTone, 1) = 3;  // the cell behind channel 20's bit counts for nothing
    f.program.RadioImage[126] = 0xA5;
    f.program.RadioImage[127] = 0x5A;
    for (int i = 122; i < 126; ++i) f.program.RadioImage[static_cast<std::size_t>(i)] = 0x77;
    f.program.packRadioImage();
    EXPECT_EQ(f.bytes(122, 6), (Bytes{0x81, 0x01, 0x00, 0x08, 0xA5, 0x5A}));
}

TEST(VknPack, ShowsItsTitleAndADotForEachStep) {
    for (std::int16_t r : {std::int16_t{1}, std::int16_t{2}, std::int16_t{3}}) {
        VknImageFixture f;
        f.program.RadioOptions.RR = r;
        f.program.packRadioImage();
        EXPECT_EQ(f.machine.row(1).substr(0, 31), "'Packing data to Radio Format' ");
        // 20 checks, a dot per word (ranges 1 and 2 two), 20 tone pairs, 24 used-bit cells.
        const std::string dots = f.machine.row(2) + f.machine.row(3);
        EXPECT_EQ(std::count(dots.begin(), dots.end(), '.'), r == 3 ? 104 : 144) << r;
    }
}

}  // namespace
}  // namespace tavo::vkn
