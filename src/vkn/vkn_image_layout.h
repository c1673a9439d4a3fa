#pragma once
// VknImageLayout: the map of the VKN radio's 128-byte memory as data. The packer and the
// unpacker both walk this one table, in its order; bytes 126 and 127, which no entry names,
// keep what the last read or load put there.
#include <cstdint>
#include <span>

#include "shell/option_fields.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {

// A write sends the blocks of bytes 0 to 121; the channel-used bits and the kept bytes stay
// in the image and in files.
constexpr int kBytesWritten = 122;

// The encodings of the image that are the series' own; the option bytes are plain fields.
enum class Encoding {
    SynthesizerWords,  // two bytes per channel from `offset` (receive) and `transmitOffset`
    ToneBytes,         // two bytes per channel from `offset`: its receive tone, its transmit tone
    ChannelUsedBits,   // cells `firstCell` to `firstCell` + 7 in bits 0 to 7, ANDed with `mask`
};

struct OwnEncoding {
    Encoding encoding = Encoding::SynthesizerWords;
    int transmitOffset = 0;
    int firstCell = 0;
};

using shell::OptionCode;
using ImageField = shell::ImageField<VknRadioOptions, OwnEncoding>;

// In the order the packer writes them; the radio range comes first, so that the unpacker
// knows it before the entries that depend on it.
std::span<const ImageField> vknImageLayout();

// The tone byte of a tone code: CTCSS codes 0-38 as they are, 39 (no tone) 0, DCS codes 40-143
// from 128, decoder delays 144-159 from 64; any other code 0.
std::uint8_t toneByteOfCode(int code);
// The tone code of a byte: from 128 up a DCS code (bytes above 231 give codes past the table's
// last), 64-79 a decoder delay, 0-38 itself, anything else 0.
int toneCodeOfByte(std::uint8_t byte);

}  // namespace tavo::vkn
