// packRadioImage: the configuration into the bytes of RadioImage that GzImageLayout names.
#include <bit>
#include <cmath>

#include "gz/gz_band_plan.h"
#include "gz/gz_image_layout.h"
#include "gz/gz_synthesizer_word.h"
#include "shell/image_progress.h"
#include "shell/synthesizer_word_bits.h"

namespace tavo::gz {

namespace {

// The tenths of an external-decoder time, as the field holds them: 0 to 9, anything else 0.
int extTenths(float ext) {
    const float tenths = std::floor(ext * 10.0f + 0.1f);
    return tenths >= 0 && tenths <= 9 ? static_cast<int>(tenths) : -1;
}

}  // namespace

void GzProgram::packRadioImage() {
    shell::ImageProgress progress(*this, shell::ImageProgress::Work::Pack);
    const auto dot = [&progress] { progress.dot(); };
    const auto byteAt = [this](int offset) -> std::int16_t& { return RadioImage[static_cast<std::size_t>(offset)]; };
    const auto cell = [this](int gridColumn, int channel) -> float& {
        return CellGrid[static_cast<std::size_t>(gridColumn * kChannels + channel)];
    };

    for (const ImageField& field : gzImageLayout()) {
        switch (field.encoding) {
        case Encoding::Constant:
            byteAt(field.offset) = field.value;
            break;
        case Encoding::OptionByte:
            byteAt(field.offset) = 0;
            break;
        case Encoding::OptionCodes:
            byteAt(field.offset) |= shell::optionCodeBits(RadioOptions, field.number, field.codes) & field.mask;
            break;
        case Encoding::ExtTenths: {
            // Four bits hold 0 to 9 tenths; a time they cannot hold (only an imported file
            // brings one) goes as none.
            int tenths = extTenths(RadioOptions.EXT);
            if (tenths < 0) {
                tenths = 0;
                RadioOptions.EXT = 0;
            }
            byteAt(field.offset) |= static_cast<std::int16_t>((tenths << std::countr_zero(field.mask)) & field.mask);
            break;
        }
        case Encoding::OptionFlag:
            if (RadioOptions.*field.text == field.whenSet) byteAt(field.offset) |= field.mask;
            break;
        case Encoding::PriorityChannel: {
            std::int16_t& pir = RadioOptions.PIR;
            const bool programmed = pir >= 1 && pir <= kChannels && cell(column::RxFrequency, pir) != 0;
            if (!programmed) {
                pir = 1;
                for (std::int16_t channel = kChannels; channel >= 1; --channel)
                    if (cell(column::RxFrequency, channel) != 0) pir = channel;
            }
            byteAt(field.offset) = static_cast<std::int16_t>(pir & field.mask);
            break;
        }
        case Encoding::SynthesizerWords: {
            PackStatus = "OK";
            SynthesizerWord receive[kChannels + 1], transmit[kChannels + 1];
            for (std::int16_t channel = 1; channel <= kChannels; ++channel) {
                ChannelCheckStatus = "OK";
                std::int16_t checked = channel;
                checkChannelRange(checked);
                const bool passed = ChannelCheckStatus == "OK";
                if (!passed) PackStatus = "";
                const float f = cell(column::RxFrequency, channel);
                // A receive frequency that failed its check goes as none unless the radio
                // still works there.
                if (passed || gzBandPlan().inExtendedZone(RadioOptions.RR, f))
                    receive[channel] = synthesizerWord(WordDirection::Receive, f);
                dot();
            }
            for (int channel = 1; channel <= kChannels; ++channel) {
                const float f = cell(column::TxFrequency, channel);
                const SynthesizerWord word = synthesizerWord(WordDirection::Transmit, f);
                // A word the radio would read as another frequency (one beyond what the word
                // holds, or the one whose divider is stored as the empty word) goes as none,
                // and the configuration counts as one with a channel that cannot be packed.
                if (shell::readsBackAs(f, wordFrequency(WordDirection::Transmit, word))) {
                    transmit[channel] = word;
                } else {
                    PackStatus = "";
                }
                dot();
            }
            for (int offset = field.offset; offset < field.offset + 4 * kChannels; offset += 2) {
                const int channel = offset < 8 ? kChannels : (offset - 4) / 4;
                const bool isReceive = offset % 4 == 0;
                const auto [first, second] = storedBytes(isReceive ? receive[channel] : transmit[channel]);
                byteAt(offset) = first;
                byteAt(offset + 1) = second;
                dot();
            }
            break;
        }
        case Encoding::ToneCodes:
            for (int channel = 1; channel <= kChannels; ++channel) {
                float& tone = cell(field.column, channel);
                const float code = std::nearbyint(tone);
                // Codes 1 to 50 are all the tone table has.
                const bool inTable = code >= 0 && code <= kToneCodes;
                if (!inTable) tone = 0;
                byteAt(field.offset + channel - 1) = decimalToBcd(inTable ? static_cast<int>(code) : 0);
                if (channel % 2 == 0) dot();
            }
            break;
        case Encoding::ChannelBitmap:
            byteAt(field.offset) = 0;
            byteAt(field.offset + 1) = 0;
            for (int channel = 1; channel <= kChannels; ++channel) {
                if (cell(column::RxFrequency, channel) != 0)
                    byteAt(field.offset + (channel - 1) / 8) |= static_cast<std::int16_t>(1 << ((channel - 1) % 8));
                dot();
            }
            break;
        }
    }
    ChannelCheckStatus = "";
}

}  // namespace tavo::gz
