/*
 * Describes as data where each option and channel value lies in the radio image, and supplies the
 * offset and BCD arithmetic for the channel bytes. Options that share a byte have separate masks,
 * and a StartByte entry precedes them in the table, so its place must be kept when entries are
 * moved.
 */
#include "gz/gz_image_layout.h"

namespace tavo::gz {

namespace {

using O = GzRadioOptions;

constexpr int kScanAndTimeOut = 100, kExtAndFlags = 101, kMoreFlags = 102, kPriority = 104;

// The first code of each table is what bits that match none read as.
constexpr OptionCode kScanDelay[] = {{0.68f, 0x00}, {1.3f, 0x20}, {2.0f, 0x40}};
// Scan delay and time-out share byte 100: 1.3 s and 60 s together give 20h + 02h = 22h.
constexpr OptionCode kTimeOut[] = {{0, 0x00}, {30, 0x01}, {60, 0x02}, {120, 0x04}};
constexpr OptionCode kXmitNoAudio[] = {{100, 0x00}, {300, 0x20}};

using enum shell::FieldKind;

// Channel words fill bytes 4 to 67, receive tones 68 to 83 and transmit tones 84 to 99, right up
// to the options at 100. BM and OFPR are stored inverted: a set bit means "N".
const ImageField kLayout[] = {
    {.kind = Constant, .offset = 0, .value = 0x00},
    {.kind = Constant, .offset = 1, .value = 0xC1},
    {.kind = StartByte, .offset = kScanAndTimeOut, .value = 0},
    {.kind = CodeBits, .offset = kScanAndTimeOut, .mask = 0xE0, .number = {.real = &O::SCDLY}, .codes = kScanDelay},
    {.kind = CodeBits, .offset = kScanAndTimeOut, .mask = 0x0F, .number = {.integer = &O::TOT}, .codes = kTimeOut},
    {.kind = StartByte, .offset = kExtAndFlags, .value = 0},
    {.kind = Own, .offset = kExtAndFlags, .mask = 0xF0, .own = {.encoding = Encoding::ExtTenths}},
    {.kind = Flag, .offset = kExtAndFlags, .mask = 0x04, .text = &O::BM, .whenSet = "N", .whenClear = "Y"},
    {.kind = Flag, .offset = kExtAndFlags, .mask = 0x02, .text = &O::CHN1},
    {.kind = Flag, .offset = kExtAndFlags, .mask = 0x01, .text = &O::OFPR, .whenSet = "N", .whenClear = "Y"},
    {.kind = StartByte, .offset = kMoreFlags, .value = 0},
    {.kind = Flag, .offset = kMoreFlags, .mask = 0x10, .text = &O::OHS},
    {.kind = CodeBits, .offset = kMoreFlags, .mask = 0x20, .number = {.integer = &O::XTIME}, .codes = kXmitNoAudio},
    {.kind = Own, .offset = kPriority, .mask = 0x0F, .own = {.encoding = Encoding::PriorityChannel}},
    {.kind = Own, .offset = 4, .own = {.encoding = Encoding::SynthesizerWords}},
    {.kind = Own, .offset = 68, .own = {.encoding = Encoding::ToneCodes, .column = column::RxTone}},
    {.kind = Own, .offset = 84, .own = {.encoding = Encoding::ToneCodes, .column = column::TxTone}},
    {.kind = Own, .offset = 2, .own = {.encoding = Encoding::ChannelBitmap}},
};

}  // namespace

std::span<const ImageField> gzImageLayout() { return kLayout; }

// Channel 16 needs its own case, since 4n + 4 would give 68, the first receive tone byte. Channel
// 1 gives 8 and channel 15 gives 64.
int wordOffset(int channel) { return channel == kChannels ? 4 : 4 * channel + 4; }

// Code 50 gives 16 x 5 + 0 = 80, which is 50h. Above 99 the tens no longer fit a decimal digit:
// 100 gives A0h.
std::uint8_t decimalToBcd(int value) { return static_cast<std::uint8_t>(16 * (value / 10) + value % 10); }

int bcdToDecimal(std::uint8_t value) { return 10 * (value / 16) + value % 16; }

}  // namespace tavo::gz
