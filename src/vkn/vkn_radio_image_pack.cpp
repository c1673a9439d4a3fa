// packRadioImage: the configuration into the bytes of RadioImage that VknImageLayout names.
#include <cmath>

#include "shell/image_progress.h"
#include "shell/synthesizer_word_bits.h"
#include "vkn/vkn_band_plan.h"
#include "vkn/vkn_channel_checks.h"
#include "vkn/vkn_image_layout.h"
#include "vkn/vkn_synthesizer_word.h"

namespace tavo::vkn {

namespace {

// The words of a channel with no transmit frequency: ranges 2 and 3 FFh FFh, range 1 the word
// of 0 with the low-power lock kept.
SynthesizerWord noTransmitWord(int range, bool lowPower) {
    if (range != 1) return kUnprogrammedWord;
    SynthesizerWord word = synthesizerWord(WordDirection::Transmit, range, 0);
    if (lowPower) word.high |= kLowPowerBit;
    return word;
}

}  // namespace

void VknProgram::packRadioImage() {
    shell::ImageProgress progress(*this, shell::ImageProgress::Work::Pack);
    const auto dot = [&progress] { progress.dot(); };
    const auto byteAt = [this](int offset) -> std::int16_t& { return RadioImage[static_cast<std::size_t>(offset)]; };
    const auto cell = [this](int gridColumn, int channel) -> float& {
        return CellGrid[static_cast<std::size_t>(gridColumn * kChannels + channel)];
    };
    const int range = rangeForTables(RadioOptions.RR);
    // A range the radios do not have goes into the image as range 1, as it is checked.
    VknRadioOptions packedOptions = RadioOptions;
    packedOptions.RR = static_cast<std::int16_t>(range);
    PackStatus = "OK";

    for (const ImageField& field : vknImageLayout()) {
        if (!inRanges(field.ranges, range)) continue;
        switch (field.encoding) {
        case Encoding::OptionByte:
        case Encoding::Constant:
            byteAt(field.offset) = field.value;
            break;
        case Encoding::OptionCodes:
            byteAt(field.offset) |= shell::optionCodeBits(packedOptions, field.number, field.codes) & field.mask;
            break;
        case Encoding::OptionFlag:
            byteAt(field.offset) &= static_cast<std::int16_t>(~field.mask & 0xFF);
            if (RadioOptions.*field.text == field.whenSet) byteAt(field.offset) |= field.mask;
            break;
        case Encoding::ZlChannel:
            byteAt(field.offset) |= static_cast<std::int16_t>((RadioOptions.ZL - 1) & field.mask);
            break;
        case Encoding::SynthesizerWords: {
            SynthesizerWord receive[kChannels + 1], transmit[kChannels + 1];
            for (int channel = 1; channel <= kChannels; ++channel) {
                const float f = cell(column::RxFrequency, channel);
                checkChannelRange(static_cast<std::int16_t>(column::RxFrequency * kChannels + channel));
                dot();
                const bool passed = ChannelCheckStatus == "OK";
                if (!passed) PackStatus = "";
                SynthesizerWord& word = receive[channel];
                word = synthesizerWord(WordDirection::Receive, range, f);
                // A receive frequency that failed its check goes as unprogrammed unless the
                // radio still works there.
                if (f == 0 || (!passed && !vknBandPlan().inExtendedZone(static_cast<std::int16_t>(range), f))) {
                    if (range == 1)
                        word.high = 0x80;
                    else
                        word = kUnprogrammedWord;
                }
            }
            for (int channel = 1; channel <= kChannels; ++channel) {
                const float f = cell(column::TxFrequency, channel);
                const bool lowPower = cell(column::LowPower, channel) == 1;
                SynthesizerWord word = synthesizerWord(WordDirection::Transmit, range, f);
                if (lowPower) word.high |= kLowPowerBit;
                // A frequency beyond what the word holds would reach the radio as another one
                // (only a channel that failed its check gets there): it goes as no transmit.
                const bool transmits = f != 0 && shell::readsBackAs(f, wordFrequency(WordDirection::Transmit, range, word));
                transmit[channel] = transmits ? word : noTransmitWord(range, lowPower);
                SynthesizerWord& paired = receive[channel];
                if (range != 1 && paired.high == 0xFF) continue;
                paired.high = static_cast<std::uint8_t>(transmits ? paired.high | kTransmitPresentBit
                                                                  : paired.high & ~kTransmitPresentBit);
            }
            const auto place = [&](int offset, const SynthesizerWord& word) {
                const auto [first, second] = storedBytes(range, word);
                byteAt(offset) = first;
                byteAt(offset + 1) = second;
                dot();
                if (range != 3) dot();
            };
            for (int channel = 1; channel <= kChannels; ++channel) place(field.offset + 2 * (channel - 1), receive[channel]);
            for (int channel = 1; channel <= kChannels; ++channel)
                place(field.transmitOffset + 2 * (channel - 1), transmit[channel]);
            break;
        }
        case Encoding::ToneBytes:
            for (int channel = 1; channel <= kChannels; ++channel) {
                int i = 0;
                for (int gridColumn : {column::RxTone, column::TxTone}) {
                    float& tone = cell(gridColumn, channel);
                    const float code = std::nearbyint(tone);
                    if (code > 231) tone = 0;
                    byteAt(field.offset + 2 * (channel - 1) + i++) = toneByteOfCode(code >= 0 && code <= 231 ? static_cast<int>(code) : 0);
                }
                dot();
            }
            break;
        case Encoding::ChannelUsedBits: {
            int bits = 0;
            for (int i = 0; i < 8; ++i) {
                if (CellGrid[static_cast<std::size_t>(field.firstCell + i)] != 0) bits |= 1 << i;
                dot();
            }
            byteAt(field.offset) = static_cast<std::int16_t>(bits & field.mask);
            break;
        }
        }
    }
}

}  // namespace tavo::vkn
