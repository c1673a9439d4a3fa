#pragma once
// VknImageLayout: the map of the VKN radio's 128-byte memory as data. The packer and the
// unpacker both walk this one table, in its order; bytes 126 and 127, which no entry names,
// keep what the last read or load put there.
#include <cstdint>
#include <span>
#include <string>

#include "shell/image_option_codes.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {

constexpr int kImageSize = 128;
// A write sends the blocks of bytes 0 to 121; the channel-used bits and the kept bytes stay
// in the image and in files.
constexpr int kBytesWritten = 122;

enum class Encoding {
    OptionByte,        // the packer starts the byte at `value`; the unpacker skips it
    Constant,          // the byte `value`; the unpacker skips it
    OptionCodes,       // the bits of `mask` hold the code of a numeric option from `codes`
    OptionFlag,        // the bits of `mask` are set when a text option is `whenSet`
    ZlChannel,         // the bits of `mask` hold the Zendral channel less 1
    SynthesizerWords,  // two bytes per channel from `offset` (receive) and `transmitOffset`
    ToneBytes,         // two bytes per channel from `offset`: its receive tone, its transmit tone
    ChannelUsedBits,   // cells `firstCell` to `firstCell` + 7 in bits 0 to 7, ANDed with `mask`
};

// The radio ranges an entry holds in; in the others the packer leaves its bits as they are
// and the unpacker leaves its option unchanged.
enum RangeSet : std::uint8_t { kRange1 = 1, kRanges2And3 = 6, kAllRanges = 7 };

using shell::OptionCode;
using NumericOption = shell::NumericOption<VknRadioOptions>;

struct ImageField {
    Encoding encoding;
    int offset;
    std::uint8_t mask = 0xFF;
    std::uint8_t value = 0;
    RangeSet ranges = kAllRanges;
    NumericOption number{};
    std::span<const OptionCode> codes{};
    std::string VknRadioOptions::*text = nullptr;
    const char* whenSet = "Y";
    const char* whenClear = "N";
    int transmitOffset = 0;
    int firstCell = 0;
};

// In the order the packer writes them; the radio range comes first, so that the unpacker
// knows it before the entries that depend on it.
std::span<const ImageField> vknImageLayout();

bool inRanges(RangeSet ranges, int radioRange);

// The tone byte of a tone code: CTCSS codes 0-38 as they are, 39 (no tone) 0, DCS codes 40-143
// from 128, decoder delays 144-159 from 64; any other code 0.
std::uint8_t toneByteOfCode(int code);
// The tone code of a byte: from 128 up a DCS code (bytes above 231 give codes past the table's
// last), 64-79 a decoder delay, 0-38 itself, anything else 0.
int toneCodeOfByte(std::uint8_t byte);

}  // namespace tavo::vkn
