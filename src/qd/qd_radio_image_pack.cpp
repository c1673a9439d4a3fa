// packRadioImage: the configuration into the bytes of RadioImage that QdImageLayout names.
#include <cmath>
#include <string>

#include "qd/qd_band_plan.h"
#include "qd/qd_image_layout.h"
#include "qd/qd_program.h"
#include "qd/qd_synthesizer_word.h"
#include "shell/image_progress.h"
#include "shell/number_format.h"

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

}  // namespace

void QdProgram::packRadioImage() {
    shell::ImageProgress progress(*this, shell::ImageProgress::Work::Pack);
    const auto dot = [&progress] { progress.dot(); };
    auto byteAt = [this](int offset) -> std::int16_t& { return RadioImage[static_cast<std::size_t>(offset)]; };
    const std::int16_t range = RadioOptions.RR;

    int firstProgrammed = 1;
    for (int channel = kChannels; channel >= 1; --channel)
        if (CellGrid[channel] != 0) firstProgrammed = channel;
    PackStatus = "OK";
    ZoneWarningFlag = 0;

    for (const ImageField& field : qdImageLayout()) {
        switch (field.encoding) {
        case Encoding::Constant:
            byteAt(field.offset) = field.value;
            break;
        case Encoding::FirstProgrammed:
            byteAt(field.offset) = static_cast<std::int16_t>(firstProgrammed);
            break;
        case Encoding::OwnedBits:
            byteAt(field.offset) = static_cast<std::int16_t>(byteAt(field.offset) & ~field.mask & 0xFF);
            break;
        case Encoding::OptionFlag:
            if (RadioOptions.*field.text == field.whenSet) byteAt(field.offset) |= field.mask;
            break;
        case Encoding::OptionCodes:
            byteAt(field.offset) |= shell::optionCodeBits(RadioOptions, field.number, field.codes);
            break;
        case Encoding::RadioRange:
            byteAt(field.offset) |= static_cast<std::int16_t>(range & field.mask);
            break;
        case Encoding::ZlChannel: {
            const std::int16_t zl = RadioOptions.ZL;
            const bool programmed = zl >= 1 && zl <= kChannels && CellGrid[zl] != 0;
            byteAt(field.offset) = static_cast<std::int16_t>(zl == 255 || programmed ? zl & 0xFF : firstProgrammed);
            break;
        }
        case Encoding::ByRadioRange: {
            int value = field.otherRanges;
            for (const RangeByte& entry : field.byRange)
                if (entry.range == range) value = entry.value;
            if (value >= 0) byteAt(field.offset) = static_cast<std::int16_t>(value);
            break;
        }
        case Encoding::CapacityMark:
            for (int i = 0; i < field.width; ++i) byteAt(field.offset + i) = 0;
            break;
        case Encoding::ChannelBitmap: {
            // Channel 1 in bit 7 of the first byte; channels 97-99 fill bits 7-5 of the last.
            int accumulator = 0;
            for (int channel = 1; channel <= kChannels; ++channel) {
                const bool set = CellGrid[field.column * kChannels + channel] != 0 &&
                                 !(field.bitmap == BitmapRule::LowPower && range == 3);
                accumulator = (accumulator << 1) | (set ? 1 : 0);
                if (channel % 8 == 0) {
                    byteAt(field.offset + (channel - 1) / 8) = static_cast<std::int16_t>(accumulator);
                    accumulator = 0;
                    dot();
                }
            }
            byteAt(field.offset + field.width - 1) = static_cast<std::int16_t>(accumulator << 5);
            dot();
            break;
        }
        case Encoding::ToneCodes:
            for (int channel = 1; channel <= kChannels; ++channel)
                byteAt(field.offset + (channel - 1) * field.stride) = toneByte(CellGrid[field.column * kChannels + channel]);
            break;
        case Encoding::SynthesizerWords: {
            const bool receive = field.column == column::RxFrequency;
            for (int channel = 1; channel <= kChannels; ++channel) {
                const int cell = field.column * kChannels + channel;
                const float f = CellGrid[cell];
                checkChannelRange(static_cast<std::int16_t>(cell));
                const bool passed = ChannelCheckStatus == "OK";
                if (!passed) PackStatus = "";
                const bool inZone = qdBandPlan().inExtendedZone(range, f);
                if (!receive && qdBandPlan().inBandEdgeWindow(range, f)) ZoneWarningFlag = -1;
                SynthesizerWord word = kBlankWord;
                // A receive frequency that failed its check is left unprogrammed unless the radio
                // still works there; a transmit word is written whatever its check gave.
                if (f != 0 && (!receive || passed || inZone)) {
                    const std::string text = shell::numberToText(f);
                    const std::string lastTwo = text.size() >= 2 ? text.substr(text.size() - 2) : text;
                    word = encodeSynthesizerWord(receive ? WordDirection::Receive : WordDirection::Transmit, range, f,
                                                 lastTwo == "00" || lastTwo == "50");
                }
                for (int i = 0; i < field.width; ++i) byteAt(field.offset + (channel - 1) * field.stride + i) = word[i];
                dot();
            }
            break;
        }
        case Encoding::AlphaTags:
            for (int channel = 1; channel <= kChannels; ++channel) {
                const std::string tag = fixedLength(AlphaTag[channel], 8);
                std::int16_t bytes[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
                if (tag != std::string(8, ' ')) {
                    int codes[8];
                    for (int i = 0; i < 8; ++i) {
                        // A character the display cannot show (only an import brings one) goes
                        // as a blank, code 38.
                        codes[i] = 38;
                        for (int entry = 1; entry <= 54; ++entry) {
                            if (DisplayCharSet[entry] == std::string(1, tag[i])) {
                                codes[i] = entry - 1;
                                break;
                            }
                        }
                    }
                    for (int half = 0; half < 2; ++half) {
                        const int* c = codes + 4 * half;
                        bytes[3 * half + 0] = static_cast<std::int16_t>(c[0] + 64 * ((c[3] >> 4) & 3));
                        bytes[3 * half + 1] = static_cast<std::int16_t>(c[1] + 64 * ((c[3] >> 2) & 3));
                        bytes[3 * half + 2] = static_cast<std::int16_t>(c[2] + 64 * (c[3] & 3));
                    }
                }
                for (int i = 0; i < 6; ++i) byteAt(field.offset + (channel - 1) * field.stride + i) = bytes[i];
                dot();
            }
            break;
        case Encoding::SerialNumber: {
            const std::string padded = std::string(static_cast<std::size_t>(field.width), ' ') + MemoFields.serialNumber;
            MemoFields.serialNumber = padded.substr(padded.size() - static_cast<std::size_t>(field.width));
            for (int i = 0; i < field.width; ++i)
                byteAt(field.offset + i) = static_cast<std::uint8_t>(MemoFields.serialNumber[static_cast<std::size_t>(i)]);
            break;
        }
        case Encoding::DtmfDigits:
            for (int channel = 1; channel <= kChannels; ++channel) {
                const std::string digits = fixedLength(DtmfDigits[channel], 4);
                for (int i = 0; i < 2; ++i)
                    byteAt(field.offset + (channel - 1) * field.stride + i) =
                        static_cast<std::int16_t>(dtmfNibble(digits[2 * i]) * 16 + dtmfNibble(digits[2 * i + 1]));
                dot();
            }
            break;
        }
    }
}

}  // namespace tavo::qd
