// unpackRadioImage: RadioImage back into the editable configuration, by the same
// VknImageLayout the packer writes.
#include "shell/image_progress.h"
#include "vkn/vkn_image_layout.h"
#include "vkn/vkn_synthesizer_word.h"

namespace tavo::vkn {

void VknProgram::unpackRadioImage() {
    shell::ImageProgress progress(*this, shell::ImageProgress::Work::Unpack);
    const auto dot = [&progress] { progress.dot(); };
    // Whatever an element holds, only its byte counts.
    const auto byteAt = [this](int offset) { return static_cast<std::uint8_t>(RadioImage[static_cast<std::size_t>(offset)]); };
    const auto cell = [this](int gridColumn, int channel) -> float& {
        return CellGrid[static_cast<std::size_t>(gridColumn * kChannels + channel)];
    };

    for (const ImageField& field : vknImageLayout()) {
        const int range = RadioOptions.RR;
        if (!inRanges(field.ranges, range)) continue;
        const std::uint8_t byte = byteAt(field.offset);
        switch (field.encoding) {
        case Encoding::OptionCodes:
            shell::takeOptionCode(RadioOptions, field.number, field.codes, static_cast<std::uint8_t>(byte & field.mask));
            break;
        case Encoding::OptionFlag:
            RadioOptions.*field.text = (byte & field.mask) != 0 ? field.whenSet : field.whenClear;
            break;
        case Encoding::ZlChannel:
            RadioOptions.ZL = static_cast<std::int16_t>((byte & field.mask) + 1);
            break;
        case Encoding::SynthesizerWords: {
            SynthesizerWord receive[kChannels + 1], transmit[kChannels + 1];
            for (int channel = 1; channel <= kChannels; ++channel) {
                const int at = 2 * (channel - 1);
                receive[channel] = wordOfStoredBytes(range, byteAt(field.offset + at), byteAt(field.offset + at + 1));
                dot();
                transmit[channel] =
                    wordOfStoredBytes(range, byteAt(field.transmitOffset + at), byteAt(field.transmitOffset + at + 1));
                dot();
            }
            for (int channel = 1; channel <= kChannels; ++channel) {
                const SynthesizerWord& rx = receive[channel];
                const SynthesizerWord& tx = transmit[channel];
                const bool noReceive = range == 1 ? (rx.high & 0x80) != 0 : rx.high == 0xFF;
                // FFh FFh is no transmit only behind a receive word that is unprogrammed too: behind
                // a programmed one it is a range-2 5-kHz frequency with the low-power lock.
                const bool noTransmit = (rx.high & kTransmitPresentBit) == 0 ||
                                        (range != 1 && noReceive && tx == kUnprogrammedWord);
                cell(column::RxFrequency, channel) = noReceive ? 0 : wordFrequency(WordDirection::Receive, range, rx);
                cell(column::TxFrequency, channel) = noTransmit ? 0 : wordFrequency(WordDirection::Transmit, range, tx);
                cell(column::LowPower, channel) = !noTransmit && (tx.high & kLowPowerBit) ? 1.0f : 0.0f;
                dot();
            }
            break;
        }
        case Encoding::ToneBytes:
            for (int channel = 1; channel <= kChannels; ++channel) {
                cell(column::RxTone, channel) = static_cast<float>(toneCodeOfByte(byteAt(field.offset + 2 * (channel - 1))));
                cell(column::TxTone, channel) =
                    static_cast<float>(toneCodeOfByte(byteAt(field.offset + 2 * (channel - 1) + 1)));
                dot();
            }
            break;
        case Encoding::OptionByte:
        case Encoding::Constant:
        case Encoding::ChannelUsedBits:
            break;
        }
    }
    snapshotConfiguration();
}

}  // namespace tavo::vkn
