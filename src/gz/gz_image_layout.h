#pragma once
// GzImageLayout: the map of the GZ radio's 128-byte memory as data. The packer and the
// unpacker both walk this one table, in its order; bytes 103 and 105 to 127, which no entry
// names, keep what the last read or load put there.
#include <cstdint>
#include <span>
#include <string>

#include "gz/gz_program.h"
#include "shell/image_option_codes.h"

namespace tavo::gz {

constexpr int kImageSize = 128;

enum class Encoding {
    Constant,          // the byte `value`; the unpacker skips it
    OptionByte,        // the packer starts the byte at 0; the entries after it set its bits
    OptionCodes,       // the bits of `mask` hold the code of a numeric option from `codes`;
                       // bits that match no code read as the first
    OptionFlag,        // the bits of `mask` are set when a text option is `whenSet`
    ExtTenths,         // the bits of `mask` hold EXT in tenths of a second
    PriorityChannel,   // PIR in the bits of `mask`, channel 16 as 0
    SynthesizerWords,  // each channel's receive word, then its transmit word (wordOffset)
    ToneCodes,         // one packed-BCD byte per channel from `offset`: grid column `column`
    ChannelBitmap,     // channels 1 to 8 in bits 0 to 7 of `offset`, 9 to 16 in the next byte
};

using shell::OptionCode;
using NumericOption = shell::NumericOption<GzRadioOptions>;

struct ImageField {
    Encoding encoding;
    int offset;
    std::uint8_t mask = 0xFF;
    std::uint8_t value = 0;
    NumericOption number{};
    std::span<const OptionCode> codes{};
    std::string GzRadioOptions::*text = nullptr;
    const char* whenSet = "Y";
    const char* whenClear = "N";
    int column = 0;
};

// In the order the packer writes them: the options, then the channels' words, tones and
// bitmap, so that the unpacker knows every frequency before the tones that depend on it.
std::span<const ImageField> gzImageLayout();

// Image byte of channel c's receive word; its transmit word follows it. Channel 16 comes
// first, at byte 4, and channel n at 4n + 4.
int wordOffset(int channel);

// The packed BCD of 0 to 99 (23 gives 23h), and back: a nibble above 9 is taken as it is
// (1Ah gives 20).
std::uint8_t decimalToBcd(int value);
int bcdToDecimal(std::uint8_t value);

}  // namespace tavo::gz
