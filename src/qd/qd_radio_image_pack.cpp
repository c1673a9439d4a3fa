// packRadioImage: the configuration into the bytes of RadioImage that QdImageLayout names:
// the option fields by the shared walk, the series' own encodings by the steps here.
#include <array>
#include <cmath>
#include <string>

#include "qd/qd_band_plan.h"
#include "qd/qd_image_layout.h"
#include "qd/qd_program.h"
#include "qd/qd_synthesizer_word.h"
#include "shell/image_work.h"
#include "shell/number_format.h"
#include "shell/option_fields.h"

namespace tavo::qd {

namespace {

std::uint8_t dtmfNibble(char digit) {
    if (digit >= '0' && digit <= '9') return static_cast<std::uint8_t>(digit - '0');
    if (digit == '*') return 10;
    if (digit == '#') return 11;
    if (digit == ' ') return 15;
    return 0;
}

// A tone cell holds a code 0-189; anything a byte cannot hold is no tone.
std::int16_t toneByte(float cell) {
    const float code = std::nearbyint(cell);
    return code >= 0 && code <= 255 ? static_cast<std::int16_t>(code) : 0;
}

std::string fixedLength(const std::string& text, std::size_t length) {
    std::string result = text.substr(0, length);
    result.resize(length, ' ');
    return result;
}

struct Packing : shell::ImageWork<QdProgram> {
    int firstProgrammed;  // the lowest channel with a receive frequency, 1 when none
};

// The ZL channel as set when it is Open Channel Scan (255) or programmed, else the first
// programmed channel.
void packZlChannel(Packing& p, const ImageField& field) {
    const std::int16_t zl = p.program.RadioOptions.ZL;
    const bool programmed = p.program.CellGrid.holdsValue(column::RxFrequency, zl);
    p.image.set(field.offset, zl == 255 || programmed ? zl & 0xFF : p.firstProgrammed);
}

void packCapacityMark(Packing& p, const ImageField& field) {
    for (int i = 0; i < field.own.width; ++i) p.image.set(field.offset + i, 0);
}

// Channel 1 in bit 7 of the first byte; channels 97-99 fill bits 7-5 of the last.
void packChannelBitmap(Packing& p, const ImageField& field) {
    const bool cleared = field.own.bitmap == BitmapRule::LowPower && p.program.RadioOptions.RR == 3;
    int accumulator = 0;
    for (int channel = 1; channel <= kChannels; ++channel) {
        const bool set = p.cell(field.own.column, channel) != 0 && !cleared;
        accumulator = (accumulator << 1) | (set ? 1 : 0);
        if (channel % 8 == 0) {
            p.image.set(field.offset + (channel - 1) / 8, accumulator);
            accumulator = 0;
            p.progress.dot();
        }
    }
    p.image.set(field.offset + field.own.width - 1, accumulator << 5);
    p.progress.dot();
}

void packToneCodes(Packing& p, const ImageField& field) {
    for (int channel = 1; channel <= kChannels; ++channel)
        p.image.set(field.offset + (channel - 1) * field.own.stride, toneByte(p.cell(field.own.column, channel)));
}

// The word of one channel's frequency cell, after its check.
SynthesizerWord channelWord(Packing& p, const ImageField& field, int channel) {
    QdProgram& program = p.program;
    const std::int16_t range = program.RadioOptions.RR;
    const bool receive = field.own.column == column::RxFrequency;
    const int cell = program.CellGrid.cellOf(field.own.column, channel);
    const float f = p.cell(field.own.column, channel);
    program.checkChannelRange(static_cast<std::int16_t>(cell));
    const bool passed = program.ChannelCheckStatus == "OK";
    if (!passed) program.PackStatus = "";
    const bool inZone = qdBandPlan().inExtendedZone(range, f);
    if (!receive && qdBandPlan().inBandEdgeWindow(range, f)) program.ZoneWarningFlag = -1;
    // A receive frequency that failed its check is left unprogrammed unless the radio still
    // works there; a transmit word is written whatever its check gave.
    if (f == 0 || (receive && !passed && !inZone)) return kBlankWord;
    const std::string text = shell::numberToText(f);
    const std::string lastTwo = text.size() >= 2 ? text.substr(text.size() - 2) : text;
    return encodeSynthesizerWord(receive ? WordDirection::Receive : WordDirection::Transmit, range, f,
                                 lastTwo == "00" || lastTwo == "50");
}

void packSynthesizerWords(Packing& p, const ImageField& field) {
    for (int channel = 1; channel <= kChannels; ++channel) {
        const SynthesizerWord word = channelWord(p, field, channel);
        for (int i = 0; i < field.own.width; ++i)
            p.image.set(field.offset + (channel - 1) * field.own.stride + i, word[static_cast<std::size_t>(i)]);
        p.progress.dot();
    }
}

// The six bytes of an alpha tag: two halves of four 6-bit codes, the fourth code of each half
// spread over the top bits of its three bytes. A blank tag is FFh throughout.
std::array<int, 6> alphaTagBytes(const QdProgram& program, const std::string& tag) {
    std::array<int, 6> bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    if (tag == kBlankTag) return bytes;
    int codes[8];
    for (std::size_t i = 0; i < 8; ++i) {
        // A character the display cannot show (only an import brings one) goes as a blank,
        // code 38.
        codes[i] = 38;
        for (std::size_t entry = 1; entry <= 54; ++entry) {
            if (program.DisplayCharSet[entry] == std::string(1, tag[i])) {
                codes[i] = static_cast<int>(entry) - 1;
                break;
            }
        }
    }
    for (std::size_t half = 0; half < 2; ++half) {
        const int* c = codes + 4 * half;
        bytes[3 * half + 0] = c[0] + 64 * ((c[3] >> 4) & 3);
        bytes[3 * half + 1] = c[1] + 64 * ((c[3] >> 2) & 3);
        bytes[3 * half + 2] = c[2] + 64 * (c[3] & 3);
    }
    return bytes;
}

void packAlphaTags(Packing& p, const ImageField& field) {
    for (int channel = 1; channel <= kChannels; ++channel) {
        const std::string tag = fixedLength(p.program.AlphaTag[static_cast<std::size_t>(channel)], 8);
        const std::array<int, 6> bytes = alphaTagBytes(p.program, tag);
        const int at = field.offset + (channel - 1) * field.own.stride;
        for (std::size_t i = 0; i < bytes.size(); ++i) p.image.set(at + static_cast<int>(i), bytes[i]);
        p.progress.dot();
    }
}

// The Serial # right-aligned in the field's width, in the configuration as in the image.
void packSerialNumber(Packing& p, const ImageField& field) {
    std::string& serial = p.program.MemoFields.serialNumber;
    const auto width = static_cast<std::size_t>(field.own.width);
    const std::string padded = std::string(width, ' ') + serial;
    serial = padded.substr(padded.size() - width);
    for (std::size_t i = 0; i < width; ++i)
        p.image.set(field.offset + static_cast<int>(i), static_cast<std::uint8_t>(serial[i]));
}

void packDtmfDigits(Packing& p, const ImageField& field) {
    for (int channel = 1; channel <= kChannels; ++channel) {
        const std::string digits = fixedLength(p.program.DtmfDigits[static_cast<std::size_t>(channel)], 4);
        for (std::size_t i = 0; i < 2; ++i)
            p.image.set(field.offset + (channel - 1) * field.own.stride + static_cast<int>(i),
                        dtmfNibble(digits[2 * i]) * 16 + dtmfNibble(digits[2 * i + 1]));
        p.progress.dot();
    }
}

void packOwnField(Packing& p, const ImageField& field) {
    switch (field.own.encoding) {
    case Encoding::FirstProgrammed: p.image.set(field.offset, p.firstProgrammed); break;
    case Encoding::ZlChannel: packZlChannel(p, field); break;
    case Encoding::CapacityMark: packCapacityMark(p, field); break;
    case Encoding::ChannelBitmap: packChannelBitmap(p, field); break;
    case Encoding::ToneCodes: packToneCodes(p, field); break;
    case Encoding::SynthesizerWords: packSynthesizerWords(p, field); break;
    case Encoding::AlphaTags: packAlphaTags(p, field); break;
    case Encoding::SerialNumber: packSerialNumber(p, field); break;
    case Encoding::DtmfDigits: packDtmfDigits(p, field); break;
    }
}

}  // namespace

void QdProgram::packRadioImage() {
    Packing packing{{*this, shell::ImageProgress::Work::Pack}, CellGrid.firstChannelHoldingValue(column::RxFrequency)};
    PackStatus = "OK";
    ZoneWarningFlag = 0;
    shell::packFields(packing.image, qdImageLayout(), RadioOptions,
                      [&packing](const ImageField& field) { packOwnField(packing, field); });
}

}  // namespace tavo::qd
