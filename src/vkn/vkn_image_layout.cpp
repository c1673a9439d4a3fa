#include "vkn/vkn_image_layout.h"

#include "shell/channel_grid.h"

namespace tavo::vkn {

namespace {

using O = VknRadioOptions;

constexpr int kOptionByteA = 120, kOptionByteB = 121;
// Range 1 keeps the beep option in bit 0 of byte 41: where bit 7 of channel 1's transmit high
// byte lands, which range 1 always leaves clear.
constexpr int kRangeOneBeepByte = 41;

// Range 1 packs as 3; bits 4-5 of 0 read as range 1 as well.
constexpr OptionCode kRadioRange[] = {{1, 0x30}, {2, 0x20}, {3, 0x10}, {1, 0x00}};
constexpr OptionCode kScanDelay[] = {{0.5f, 0}, {1, 1}, {2, 2}, {4, 3}};
constexpr OptionCode kTimeOut[] = {{0, 0x00}, {16, 0x04}, {32, 0x08}, {65, 0x0C}};

using enum shell::FieldKind;
// The ranges in which the options that depend on the range hold.
constexpr shell::RangeSet kRange1{1}, kRanges2And3{2, 3};

const ImageField kLayout[] = {
    // Option bytes A and B, built afresh by every pack.
    {.kind = StartByte, .offset = kOptionByteA, .value = 0x00},
    {.kind = StartByte, .offset = kOptionByteB, .value = 0x80},
    {.kind = CodeBits, .offset = kOptionByteA, .mask = 0x30, .number = {.integer = &O::RR}, .codes = kRadioRange},
    {.kind = CodeBits, .offset = kOptionByteA, .mask = 0x03, .number = {.real = &O::SCDLY}, .codes = kScanDelay},
    {.kind = CodeBits, .offset = kOptionByteA, .mask = 0x0C, .number = {.integer = &O::TOT}, .codes = kTimeOut},
    {.kind = Flag, .offset = kOptionByteA, .mask = 0x80, .text = &O::BCL},
    // The Zendral channel less 1.
    {.kind = NumberBits, .offset = kOptionByteB, .mask = 0x1F, .number = {.integer = &O::ZL}, .bias = 1},
    // Channel words, then tones.
    {.kind = Own, .offset = 0, .own = {.encoding = Encoding::SynthesizerWords, .transmitOffset = 40}},
    {.kind = Own, .offset = 80, .own = {.encoding = Encoding::ToneBytes}},
    // The options that depend on the range.
    {.kind = Flag, .offset = kOptionByteB, .mask = 0x20, .ranges = kRanges2And3,
     .text = &O::XPRG, .whenSet = "N", .whenClear = "Y"},
    {.kind = Flag, .offset = kOptionByteB, .mask = 0x40, .ranges = kRanges2And3,
     .text = &O::BM, .whenSet = "N", .whenClear = "Y"},
    {.kind = Flag, .offset = kOptionByteA, .mask = 0x40, .ranges = kRanges2And3, .text = &O::PPRG},
    {.kind = Flag, .offset = kRangeOneBeepByte, .mask = 0x01, .ranges = kRange1,
     .text = &O::BM, .whenSet = "N", .whenClear = "Y"},
    // Channel-used bits: the 20 receive frequencies and, behind them, four receive tone
    // cells whose bits the last byte drops.
    {.kind = Own, .offset = 123,
     .own = {.encoding = Encoding::ChannelUsedBits, .firstCell = shell::cellNumber(column::RxFrequency, 1, kChannels)}},
    {.kind = Own, .offset = 122,
     .own = {.encoding = Encoding::ChannelUsedBits, .firstCell = shell::cellNumber(column::RxFrequency, 9, kChannels)}},
    {.kind = Own, .offset = 125, .mask = 0x0F,
     .own = {.encoding = Encoding::ChannelUsedBits, .firstCell = shell::cellNumber(column::RxFrequency, 17, kChannels)}},
    {.kind = Constant, .offset = 124, .value = 0},
};

}  // namespace

std::span<const ImageField> vknImageLayout() { return kLayout; }

std::uint8_t toneByteOfCode(int code) {
    if (code >= 0 && code <= 38) return static_cast<std::uint8_t>(code);
    if (code >= 40 && code <= 143) return static_cast<std::uint8_t>(code + 88);
    if (code >= 144 && code <= 159) return static_cast<std::uint8_t>(code - 80);
    return 0;
}

int toneCodeOfByte(std::uint8_t byte) {
    if (byte >= 128) return byte - 88;
    if (byte >= 64 && byte <= 79) return byte + 80;
    if (byte <= 38) return byte;
    return 0;
}

}  // namespace tavo::vkn
