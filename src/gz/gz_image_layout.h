#pragma once
// GzImageLayout: the map of the GZ radio's 128-byte memory as data. The packer and the
// unpacker both walk this one table, in its order; bytes 103 and 105 to 127, which no entry
// names, keep what the last read or load put there.
#include <cstdint>
#include <span>

#include "gz/gz_program.h"
#include "shell/option_fields.h"

namespace tavo::gz {

// The encodings of the image that are the series' own; the option bytes are plain fields.
enum class Encoding {
    ExtTenths,         // the bits of `mask` hold EXT in tenths of a second
    PriorityChannel,   // PIR in the bits of `mask`, channel 16 as 0
    SynthesizerWords,  // each channel's receive word, then its transmit word (wordOffset)
    ToneCodes,         // one packed-BCD byte per channel from `offset`: grid column `column`
    ChannelBitmap,     // channels 1 to 8 in bits 0 to 7 of `offset`, 9 to 16 in the next byte
};

struct OwnEncoding {
    Encoding encoding = Encoding::ExtTenths;
    int column = 0;
};

using shell::OptionCode;
using ImageField = shell::ImageField<GzRadioOptions, OwnEncoding>;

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
