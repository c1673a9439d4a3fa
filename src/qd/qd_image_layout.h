#pragma once
// QdImageLayout: the map of the QD radio's 2048-byte memory as data. The packer and the
// unpacker both walk this one table; a byte that no entry names is kept as the last read or
// load left it.
#include <cstdint>
#include <span>

#include "qd/qd_program.h"
#include "shell/option_fields.h"

namespace tavo::qd {

// The encodings of the image that are the series' own; the option bytes are plain fields.
enum class Encoding {
    FirstProgrammed,   // the lowest channel with a receive frequency, 1 when none
    ChannelBitmap,     // 13 bytes, channel 1 in bit 7 of the first; see BitmapRule
    ToneCodes,         // one byte per channel: the code of grid column `column`
    SynthesizerWords,  // 4 bytes per channel every 8 bytes: `column` is the frequency column
    DtmfDigits,        // 2 bytes per channel, one digit a nibble, high nibble first
    AlphaTags,         // 6 bytes per channel, eight 6-bit codes
    SerialNumber,      // `width` character codes, the Serial # right-aligned
    ZlChannel,
    CapacityMark,      // the 99-channel mark; the packer clears it
};

enum class BitmapRule {
    Programmed,   // receive frequency not 0; written, never read back
    LowPower,     // low-power cell not 0, and 0 throughout in radio range 3
    BusyLockout,  // busy-lockout cell not 0; read back only where a receive tone is set
};

struct OwnEncoding {
    Encoding encoding = Encoding::FirstProgrammed;
    int width = 1;   // bytes of the field (per channel for channel fields)
    int stride = 0;  // bytes from one channel to the next
    int column = 0;  // grid column for channel fields
    BitmapRule bitmap = BitmapRule::Programmed;
};

using shell::OptionCode;
using ImageField = shell::ImageField<QdRadioOptions, OwnEncoding>;

std::span<const ImageField> qdImageLayout();

// Channel-area bytes of channels 46 to 99 that a 45-channel radio's image has cleared.
struct ClearedArea {
    int first, last;
    std::uint8_t value;
    std::uint8_t keepMask = 0;  // bits of `first` that stay (channels below 46 in a bitmap)
};
std::span<const ClearedArea> areasBeyondChannel45();

constexpr int kCapacityMarkOffset = 2038;

}  // namespace tavo::qd
