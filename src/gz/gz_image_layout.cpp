#include "gz/gz_image_layout.h"

namespace tavo::gz {

namespace {

using O = GzRadioOptions;

constexpr int kScanAndTimeOut = 100, kExtAndFlags = 101, kMoreFlags = 102, kPriority = 104;

// The first code of each table is what bits that match none read as.
constexpr OptionCode kScanDelay[] = {{0.68f, 0x00}, {1.3f, 0x20}, {2.0f, 0x40}};
constexpr OptionCode kTimeOut[] = {{0, 0x00}, {30, 0x01}, {60, 0x02}, {120, 0x04}};
constexpr OptionCode kXmitNoAudio[] = {{100, 0x00}, {300, 0x20}};

const ImageField kLayout[] = {
    {.encoding = Encoding::Constant, .offset = 0, .value = 0x00},
    {.encoding = Encoding::Constant, .offset = 1, .value = 0xC1},
    {.encoding = Encoding::OptionByte, .offset = kScanAndTimeOut},
    {.encoding = Encoding::OptionCodes, .offset = kScanAndTimeOut, .mask = 0xE0, .number = {.real = &O::SCDLY}, .codes = kScanDelay},
    {.encoding = Encoding::OptionCodes, .offset = kScanAndTimeOut, .mask = 0x0F, .number = {.integer = &O::TOT}, .codes = kTimeOut},
    {.encoding = Encoding::OptionByte, .offset = kExtAndFlags},
    {.encoding = Encoding::ExtTenths, .offset = kExtAndFlags, .mask = 0xF0},
    {.encoding = Encoding::OptionFlag, .offset = kExtAndFlags, .mask = 0x04, .text = &O::BM, .whenSet = "N", .whenClear = "Y"},
    {.encoding = Encoding::OptionFlag, .offset = kExtAndFlags, .mask = 0x02, .text = &O::CHN1},
    {.encoding = Encoding::OptionFlag, .offset = kExtAndFlags, .mask = 0x01, .text = &O::OFPR, .whenSet = "N", .whenClear = "Y"},
    {.encoding = Encoding::OptionByte, .offset = kMoreFlags},
    {.encoding = Encoding::OptionFlag, .offset = kMoreFlags, .mask = 0x10, .text = &O::OHS},
    {.encoding = Encoding::OptionCodes, .offset = kMoreFlags, .mask = 0x20, .number = {.integer = &O::XTIME}, .codes = kXmitNoAudio},
    {.encoding = Encoding::PriorityChannel, .offset = kPriority, .mask = 0x0F},
    {.encoding = Encoding::SynthesizerWords, .offset = 4},
    {.encoding = Encoding::ToneCodes, .offset = 68, .column = column::RxTone},
    {.encoding = Encoding::ToneCodes, .offset = 84, .column = column::TxTone},
    {.encoding = Encoding::ChannelBitmap, .offset = 2},
};

}  // namespace

std::span<const ImageField> gzImageLayout() { return kLayout; }

int wordOffset(int channel) { return channel == kChannels ? 4 : 4 * channel + 4; }

std::uint8_t decimalToBcd(int value) { return static_cast<std::uint8_t>(16 * (value / 10) + value % 10); }

int bcdToDecimal(std::uint8_t value) { return 10 * (value / 16) + value % 16; }

}  // namespace tavo::gz
