// unpackRadioImage: the configuration back from the bytes of RadioImage that GzImageLayout
// names, whatever an image or a file holds.
#include <bit>

#include "gz/gz_image_layout.h"
#include "gz/gz_synthesizer_word.h"
#include "shell/image_progress.h"

namespace tavo::gz {

void GzProgram::unpackRadioImage() {
    shell::ImageProgress progress(*this, shell::ImageProgress::Work::Unpack);
    const auto dot = [&progress] { progress.dot(); };
    const auto byteAt = [this](int offset) { return static_cast<std::uint8_t>(RadioImage[static_cast<std::size_t>(offset)] & 0xFF); };
    const auto cell = [this](int gridColumn, int channel) -> float& {
        return CellGrid[static_cast<std::size_t>(gridColumn * kChannels + channel)];
    };

    for (const ImageField& field : gzImageLayout()) {
        const std::uint8_t bits = byteAt(field.offset) & field.mask;
        switch (field.encoding) {
        case Encoding::Constant:
        case Encoding::OptionByte:
        case Encoding::ChannelBitmap:
            break;
        case Encoding::OptionCodes:
            // Bits that are no code read as the first.
            shell::takeOptionCode(RadioOptions, field.number, field.codes, field.codes.front().bits);
            shell::takeOptionCode(RadioOptions, field.number, field.codes, bits);
            break;
        case Encoding::ExtTenths: {
            // The field alone: the flags below it never round into a decoder time.
            const int tenths = bits >> std::countr_zero(field.mask);
            RadioOptions.EXT = tenths <= 9 ? static_cast<float>(tenths) / 10 : 0.0f;
            break;
        }
        case Encoding::OptionFlag:
            RadioOptions.*field.text = bits ? field.whenSet : field.whenClear;
            break;
        case Encoding::PriorityChannel:
            RadioOptions.PIR = bits == 0 ? kChannels : bits;
            break;
        case Encoding::SynthesizerWords: {
            // The range follows from the forms of the words: the last one that is not empty
            // decides, and an image without any keeps the range.
            for (int offset = field.offset; offset < field.offset + 4 * kChannels; offset += 2) {
                const SynthesizerWord word = wordOfStoredBytes(byteAt(offset), byteAt(offset + 1));
                if (word.uhf()) {
                    RadioOptions.RR = 2;
                    dot();
                } else if (byteAt(offset) != 0 || byteAt(offset + 1) != 0) {
                    RadioOptions.RR = 1;
                }
            }
            const auto frequency = [&](WordDirection direction, int offset) {
                return wordFrequency(direction, wordOfStoredBytes(byteAt(offset), byteAt(offset + 1)));
            };
            for (int channel = 1; channel <= kChannels; ++channel) {
                cell(column::RxFrequency, channel) = frequency(WordDirection::Receive, wordOffset(channel));
                dot();
            }
            for (int channel = 1; channel <= kChannels; ++channel) {
                const bool receives = cell(column::RxFrequency, channel) != 0;
                cell(column::TxFrequency, channel) = receives ? frequency(WordDirection::Transmit, wordOffset(channel) + 2) : 0;
                dot();
            }
            break;
        }
        case Encoding::ToneCodes:
            for (int channel = 1; channel <= kChannels; ++channel) {
                // A receive tone needs a receive frequency, a transmit tone both frequencies.
                bool used = cell(column::RxFrequency, channel) != 0;
                if (field.column == column::TxTone) used = used && cell(column::TxFrequency, channel) != 0;
                const int code = bcdToDecimal(byteAt(field.offset + channel - 1));
                // Codes 1 to 50 are all the tone table has.
                cell(field.column, channel) = used && code <= kToneCodes ? static_cast<float>(code) : 0.0f;
            }
            break;
        }
    }
    snapshotConfiguration();
}

}  // namespace tavo::gz
