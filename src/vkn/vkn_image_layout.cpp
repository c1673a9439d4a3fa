#include "vkn/vkn_image_layout.h"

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

const ImageField kLayout[] = {
    // Option bytes A and B, built afresh by every pack.
    {.encoding = Encoding::OptionByte, .offset = kOptionByteA, .value = 0x00},
    {.encoding = Encoding::OptionByte, .offset = kOptionByteB, .value = 0x80},
    {.encoding = Encoding::OptionCodes, .offset = kOptionByteA, .mask = 0x30, .number = {.integer = &O::RR}, .codes = kRadioRange},
    {.encoding = Encoding::OptionCodes, .offset = kOptionByteA, .mask = 0x03, .number = {.real = &O::SCDLY}, .codes = kScanDelay},
    {.encoding = Encoding::OptionCodes, .offset = kOptionByteA, .mask = 0x0C, .number = {.integer = &O::TOT}, .codes = kTimeOut},
    {.encoding = Encoding::OptionFlag, .offset = kOptionByteA, .mask = 0x80, .text = &O::BCL},
    {.encoding = Encoding::ZlChannel, .offset = kOptionByteB, .mask = 0x1F},
    // Channel words, then tones.
    {.encoding = Encoding::SynthesizerWords, .offset = 0, .transmitOffset = 40},
    {.encoding = Encoding::ToneBytes, .offset = 80},
    // The options that depend on the range.
    {.encoding = Encoding::OptionFlag, .offset = kOptionByteB, .mask = 0x20, .ranges = kRanges2And3, .text = &O::XPRG, .whenSet = "N", .whenClear = "Y"},
    {.encoding = Encoding::OptionFlag, .offset = kOptionByteB, .mask = 0x40, .ranges = kRanges2And3, .text = &O::BM, .whenSet = "N", .whenClear = "Y"},
    {.encoding = Encoding::OptionFlag, .offset = kOptionByteA, .mask = 0x40, .ranges = kRanges2And3, .text = &O::PPRG},
    {.encoding = Encoding::OptionFlag, .offset = kRangeOneBeepByte, .mask = 0x01, .ranges = kRange1, .text = &O::BM, .whenSet = "N", .whenClear = "Y"},
    // Channel-used bits: the 20 receive frequencies and, behind them, four receive tone
    // cells whose bits the last byte drops.
    {.encoding = Encoding::ChannelUsedBits, .offset = 123, .firstCell = column::RxFrequency * kChannels + 1},
    {.encoding = Encoding::ChannelUsedBits, .offset = 122, .firstCell = column::RxFrequency * kChannels + 9},
    {.encoding = Encoding::ChannelUsedBits, .offset = 125, .mask = 0x0F, .firstCell = column::RxFrequency * kChannels + 17},
    {.encoding = Encoding::Constant, .offset = 124, .value = 0},
};

}  // namespace

std::span<const ImageField> vknImageLayout() { return kLayout; }

bool inRanges(RangeSet ranges, int radioRange) {
    return ranges == kAllRanges || (radioRange >= 1 && radioRange <= 3 && (ranges & (1 << (radioRange - 1))) != 0);
}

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
