#include "qd/qd_image_layout.h"

#include <array>

namespace tavo::qd {

namespace {

using O = QdRadioOptions;

constexpr OptionCode kDtmfDelay[] = {{0, 0}, {550, 1}, {800, 2}, {1000, 3}};
constexpr OptionCode kRangeFiveOrSix[] = {{5, 0x20}, {6, 0x20}};
constexpr OptionCode kScanDelay[] = {{0.5f, 0x00}, {1, 0x40}, {2, 0x80}, {4, 0xC0}};
constexpr OptionCode kMaxAreas[] = {{1, 0}, {2, 2}, {3, 4}, {4, 6}};
constexpr OptionCode kPriorityDelay[] = {{1, 0x00}, {2, 0x08}, {3, 0x10}, {4, 0x18}};
constexpr OptionCode kTimeOut[] = {{0, 0x00},   {15, 0x20},  {30, 0x40},  {60, 0x60},
                                   {120, 0x80}, {240, 0xA0}, {480, 0xC0}, {960, 0xE0}};
constexpr OptionCode kXmitNoAudio[] = {{165, 0}, {300, 1}, {400, 2}, {500, 3}};

constexpr RangeByte kBandByte[] = {{1, 0x00}, {2, 0x00}, {5, 0x00}, {3, 0x80}, {4, 0x80}, {6, 0x80}};
constexpr RangeByte kBandConstant498[] = {{1, 0x13}, {2, 0x13}, {3, 0x03}};
constexpr RangeByte kBandConstant499[] = {{1, 0x40}, {2, 0x40}, {3, 0x00}};

// In the order the packer writes them (which is also the order of its progress dots).
const ImageField kLayout[] = {
    // Options of byte 232 and the ZL channel.
    {.encoding = Encoding::OwnedBits, .offset = 232, .mask = 0xFF},
    {.encoding = Encoding::OptionCodes, .offset = 232, .mask = 0x03, .number = {.integer = &O::DTMFDLY}, .codes = kDtmfDelay},
    {.encoding = Encoding::OptionFlag, .offset = 232, .mask = 0x08, .text = &O::MESSAGE, .whenSet = "N", .whenClear = "Y"},
    {.encoding = Encoding::OptionFlag, .offset = 232, .mask = 0x10, .text = &O::SDTMF},
    {.encoding = Encoding::OptionCodes, .offset = 232, .mask = 0x20, .number = {.integer = &O::RR}, .codes = kRangeFiveOrSix, .packOnly = true},
    {.encoding = Encoding::OptionFlag, .offset = 232, .mask = 0x40, .text = &O::LMCP},
    {.encoding = Encoding::ZlChannel, .offset = 233},
    // Radio range and scan delay.
    {.encoding = Encoding::OwnedBits, .offset = 250, .mask = 0xFF},
    {.encoding = Encoding::RadioRange, .offset = 250, .mask = 0x07},
    {.encoding = Encoding::OptionCodes, .offset = 250, .mask = 0xC0, .number = {.real = &O::SCDLY}, .codes = kScanDelay},
    // Bitmaps of the low-power and busy-lockout cells.
    {.encoding = Encoding::ChannelBitmap, .offset = 116, .width = 13, .column = column::LowPower, .bitmap = BitmapRule::LowPower},
    {.encoding = Encoding::ChannelBitmap, .offset = 1304, .width = 13, .column = column::BusyLockout, .bitmap = BitmapRule::BusyLockout},
    // More options.
    {.encoding = Encoding::OwnedBits, .offset = 251, .mask = 0xFF},
    {.encoding = Encoding::OptionFlag, .offset = 251, .mask = 0x01, .text = &O::KBEEP},
    {.encoding = Encoding::OptionCodes, .offset = 251, .mask = 0x06, .number = {.integer = &O::MAXAREA}, .codes = kMaxAreas},
    {.encoding = Encoding::OptionCodes, .offset = 251, .mask = 0x18, .number = {.real = &O::PRDLY}, .codes = kPriorityDelay},
    {.encoding = Encoding::OptionCodes, .offset = 251, .mask = 0xE0, .number = {.integer = &O::TOT}, .codes = kTimeOut},
    // Band byte and constants.
    {.encoding = Encoding::ByRadioRange, .offset = 254, .byRange = kBandByte, .otherRanges = 0},
    {.encoding = Encoding::Constant, .offset = 255, .value = 0},
    {.encoding = Encoding::Constant, .offset = 496, .value = 0},
    {.encoding = Encoding::Constant, .offset = 497, .value = 0},
    {.encoding = Encoding::CapacityMark, .offset = kCapacityMarkOffset, .width = 2},
    // Synthesizer words: receive then transmit, one 8-byte record per channel.
    {.encoding = Encoding::SynthesizerWords, .offset = 512, .width = 4, .stride = 8, .column = column::RxFrequency},
    {.encoding = Encoding::SynthesizerWords, .offset = 516, .width = 4, .stride = 8, .column = column::TxFrequency},
    // Option bits of bytes 505 and 511; their bits 3-7 are kept.
    {.encoding = Encoding::OwnedBits, .offset = 505, .mask = 0x07},
    {.encoding = Encoding::OptionFlag, .offset = 505, .mask = 0x04, .text = &O::A1PZL},
    {.encoding = Encoding::OptionFlag, .offset = 505, .mask = 0x02, .text = &O::CHN1},
    {.encoding = Encoding::OptionFlag, .offset = 505, .mask = 0x01, .text = &O::OFPR},
    {.encoding = Encoding::OwnedBits, .offset = 511, .mask = 0x07},
    {.encoding = Encoding::OptionCodes, .offset = 511, .mask = 0x03, .number = {.integer = &O::XTIME}, .codes = kXmitNoAudio},
    {.encoding = Encoding::OptionFlag, .offset = 511, .mask = 0x04, .text = &O::OHS},
    // Tone codes.
    {.encoding = Encoding::ToneCodes, .offset = 1914, .stride = 1, .column = column::RxTone},
    {.encoding = Encoding::ToneCodes, .offset = 16, .stride = 1, .column = column::TxTone},
    // First programmed channel and the constants beside it.
    {.encoding = Encoding::FirstProgrammed, .offset = 1},
    {.encoding = Encoding::FirstProgrammed, .offset = 246},
    {.encoding = Encoding::FirstProgrammed, .offset = 247},
    {.encoding = Encoding::FirstProgrammed, .offset = 249},
    {.encoding = Encoding::Constant, .offset = 0, .value = 4},
    {.encoding = Encoding::Constant, .offset = 248, .value = 15},
    {.encoding = Encoding::ChannelBitmap, .offset = 2, .width = 13, .column = column::RxFrequency, .bitmap = BitmapRule::Programmed},
    // Alpha tags, Serial #, DTMF digits.
    {.encoding = Encoding::AlphaTags, .offset = 1320, .width = 6, .stride = 6},
    {.encoding = Encoding::SerialNumber, .offset = 2020, .width = 11},
    {.encoding = Encoding::DtmfDigits, .offset = 256, .width = 2, .stride = 2},
    {.encoding = Encoding::ByRadioRange, .offset = 498, .byRange = kBandConstant498},
    {.encoding = Encoding::ByRadioRange, .offset = 499, .byRange = kBandConstant499},
};

constexpr ClearedArea kBeyondChannel45[] = {
    {61, 114, 0x00},       {346, 453, 0xFF},        {872, 1303, 0xFF},       {1590, 1913, 0xFF},
    {1959, 2012, 0x00},    {1309, 1309, 0x00, 0xF8}, {1310, 1317, 0x00},     {121, 121, 0x00, 0xF8},
    {122, 129, 0x00},
};

}  // namespace

std::span<const ImageField> qdImageLayout() { return kLayout; }

std::span<const ClearedArea> areasBeyondChannel45() { return kBeyondChannel45; }

}  // namespace tavo::qd
