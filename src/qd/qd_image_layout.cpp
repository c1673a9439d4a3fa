/*
 * Lays out the radio's memory image as constant tables. Option bytes are described by masks and
 * lists of value and code pairs; channel data and other special fields name one of the series' own
 * encodings. Order counts where entries share a byte: the entry that starts or keeps the byte
 * stands before those that fill its bits, and the plain 0x00 of byte 254 stands before the 0x80 of
 * certain ranges. The list of spans cleared for 45 channels rests on the same offsets and strides.
 */
#include "qd/qd_image_layout.h"

#include <array>

namespace tavo::qd {

namespace {

using O = QdRadioOptions;

// The codes in these lists already stand in place under the field's mask and are not shifted: here
// bits 0-1, so 800 ms is 2.
constexpr OptionCode kDtmfDelay[] = {{0, 0}, {550, 1}, {800, 2}, {1000, 3}};
// Both ranges set bit 5, which cannot tell 5 from 6; hence the field is only packed, and the range
// itself stands in bits 0-2 of byte 250.
constexpr OptionCode kRangeFiveOrSix[] = {{5, 0x20}, {6, 0x20}};
// Bits 6-7 of byte 250, beside the range: range 3 with a 2 s delay makes 0x83.
constexpr OptionCode kScanDelay[] = {{0.5f, 0x00}, {1, 0x40}, {2, 0x80}, {4, 0xC0}};
constexpr OptionCode kMaxAreas[] = {{1, 0}, {2, 2}, {3, 4}, {4, 6}};
constexpr OptionCode kPriorityDelay[] = {{1, 0x00}, {2, 0x08}, {3, 0x10}, {4, 0x18}};
// Covers each step of the time-out key's cycle; a value added there needs a code here. Bits 5-7
// complete byte 251: bit 0 set, 2 areas, 3 s priority delay and 60 s give 0x01 + 0x02 + 0x10 +
// 0x60 = 0x73.
constexpr OptionCode kTimeOut[] = {{0, 0x00},   {15, 0x20},  {30, 0x40},  {60, 0x60},
                                   {120, 0x80}, {240, 0xA0}, {480, 0xC0}, {960, 0xE0}};
constexpr OptionCode kXmitNoAudio[] = {{165, 0}, {300, 1}, {400, 2}, {500, 3}};

using enum shell::FieldKind;

constexpr OwnEncoding kZlChannel{.encoding = Encoding::ZlChannel};
// Shared by bytes 1, 246, 247 and 249, so a change here reaches all four.
constexpr OwnEncoding kFirstProgrammed{.encoding = Encoding::FirstProgrammed};

// In the order the packer writes them (which is also the order of its progress dots).
const ImageField kLayout[] = {
    // Options of byte 232 and the ZL channel.
    {.kind = StartByte, .offset = 232, .value = 0},
    {.kind = CodeBits, .offset = 232, .mask = 0x03, .number = {.integer = &O::DTMFDLY}, .codes = kDtmfDelay},
    {.kind = Flag, .offset = 232, .mask = 0x08, .text = &O::MESSAGE, .whenSet = "N", .whenClear = "Y"},
    {.kind = Flag, .offset = 232, .mask = 0x10, .text = &O::SDTMF},
    {.kind = CodeBits, .offset = 232, .mask = 0x20, .number = {.integer = &O::RR}, .codes = kRangeFiveOrSix, .packOnly = true},
    {.kind = Flag, .offset = 232, .mask = 0x40, .text = &O::LMCP},
    {.kind = Own, .offset = 233, .own = kZlChannel},
    // Radio range and scan delay.
    {.kind = StartByte, .offset = 250, .value = 0},
    {.kind = NumberBits, .offset = 250, .mask = 0x07, .number = {.integer = &O::RR}},
    {.kind = CodeBits, .offset = 250, .mask = 0xC0, .number = {.real = &O::SCDLY}, .codes = kScanDelay},
    // Bitmaps of the low-power and busy-lockout cells.
    {.kind = Own, .offset = 116,
     .own = {.encoding = Encoding::ChannelBitmap, .width = 13, .column = column::LowPower, .bitmap = BitmapRule::LowPower}},
    {.kind = Own, .offset = 1304,
     .own = {.encoding = Encoding::ChannelBitmap, .width = 13, .column = column::BusyLockout, .bitmap = BitmapRule::BusyLockout}},
    // More options.
    {.kind = StartByte, .offset = 251, .value = 0},
    {.kind = Flag, .offset = 251, .mask = 0x01, .text = &O::KBEEP},
    {.kind = CodeBits, .offset = 251, .mask = 0x06, .number = {.integer = &O::MAXAREA}, .codes = kMaxAreas},
    {.kind = CodeBits, .offset = 251, .mask = 0x18, .number = {.real = &O::PRDLY}, .codes = kPriorityDelay},
    {.kind = CodeBits, .offset = 251, .mask = 0xE0, .number = {.integer = &O::TOT}, .codes = kTimeOut},
    // Band byte and constants: bit 7 of byte 254 is set in ranges 3, 4 and 6.
    {.kind = Constant, .offset = 254, .value = 0x00},
    {.kind = Constant, .offset = 254, .value = 0x80, .ranges = {3, 4, 6}},
    {.kind = Constant, .offset = 255, .value = 0},
    {.kind = Constant, .offset = 496, .value = 0},
    {.kind = Constant, .offset = 497, .value = 0},
    {.kind = Own, .offset = kCapacityMarkOffset, .own = {.encoding = Encoding::CapacityMark, .width = 2}},
    // Synthesizer words: receive then transmit, one 8-byte record per channel.
    {.kind = Own, .offset = 512,
     .own = {.encoding = Encoding::SynthesizerWords, .width = 4, .stride = 8, .column = column::RxFrequency}},
    {.kind = Own, .offset = 516,
     .own = {.encoding = Encoding::SynthesizerWords, .width = 4, .stride = 8, .column = column::TxFrequency}},
    // Option bits of bytes 505 and 511; their bits 3-7 are kept.
    {.kind = KeptBits, .offset = 505, .mask = 0xF8},
    {.kind = Flag, .offset = 505, .mask = 0x04, .text = &O::A1PZL},
    {.kind = Flag, .offset = 505, .mask = 0x02, .text = &O::CHN1},
    {.kind = Flag, .offset = 505, .mask = 0x01, .text = &O::OFPR},
    {.kind = KeptBits, .offset = 511, .mask = 0xF8},
    {.kind = CodeBits, .offset = 511, .mask = 0x03, .number = {.integer = &O::XTIME}, .codes = kXmitNoAudio},
    {.kind = Flag, .offset = 511, .mask = 0x04, .text = &O::OHS},
    // Tone codes.
    {.kind = Own, .offset = 1914, .own = {.encoding = Encoding::ToneCodes, .stride = 1, .column = column::RxTone}},
    {.kind = Own, .offset = 16, .own = {.encoding = Encoding::ToneCodes, .stride = 1, .column = column::TxTone}},
    // First programmed channel and the constants beside it.
    {.kind = Own, .offset = 1, .own = kFirstProgrammed},
    {.kind = Own, .offset = 246, .own = kFirstProgrammed},
    {.kind = Own, .offset = 247, .own = kFirstProgrammed},
    {.kind = Own, .offset = 249, .own = kFirstProgrammed},
    {.kind = Constant, .offset = 0, .value = 4},
    {.kind = Constant, .offset = 248, .value = 15},
    {.kind = Own, .offset = 2,
     .own = {.encoding = Encoding::ChannelBitmap, .width = 13, .column = column::RxFrequency, .bitmap = BitmapRule::Programmed}},
    // Alpha tags, Serial #, DTMF digits.
    {.kind = Own, .offset = 1320, .own = {.encoding = Encoding::AlphaTags, .width = 6, .stride = 6}},
    {.kind = Own, .offset = 2020, .own = {.encoding = Encoding::SerialNumber, .width = 11}},
    {.kind = Own, .offset = 256, .own = {.encoding = Encoding::DtmfDigits, .width = 2, .stride = 2}},
    // Bytes 498 and 499 by radio range; in the ranges not named they are kept.
    {.kind = Constant, .offset = 498, .value = 0x13, .ranges = {1, 2}},
    {.kind = Constant, .offset = 498, .value = 0x03, .ranges = {3}},
    {.kind = Constant, .offset = 499, .value = 0x40, .ranges = {1, 2}},
    {.kind = Constant, .offset = 499, .value = 0x00, .ranges = {3}},
};

// Both ends are inclusive and follow from the layout: base + 45 x stride up to the end of channel
// 99. Transmit tones start at 16, so they run from 16 + 45 = 61 to 16 + 98 = 114; DTMF digits from
// 256 + 45 x 2 = 346 to 453. In a bitmap, channel 45 is bit 3 of the sixth byte (116 + 5 = 121),
// so 0xF8 keeps channels 41 to 45. A field that moves in the layout must move here too.
constexpr ClearedArea kBeyondChannel45[] = {
    {61, 114, 0x00},       {346, 453, 0xFF},        {872, 1303, 0xFF},       {1590, 1913, 0xFF},
    {1959, 2012, 0x00},    {1309, 1309, 0x00, 0xF8}, {1310, 1317, 0x00},     {121, 121, 0x00, 0xF8},
    {122, 129, 0x00},
};

}  // namespace

// Walk the span from front to back; the entries depend on their order.
std::span<const ImageField> qdImageLayout() { return kLayout; }

std::span<const ClearedArea> areasBeyondChannel45() { return kBeyondChannel45; }

}  // namespace tavo::qd
