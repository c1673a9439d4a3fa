// unpackRadioImage: RadioImage back into the editable configuration, by the same
// VknImageLayout the packer writes.
#include "shell/image_work.h"
#include "shell/option_fields.h"
#include "vkn/vkn_image_layout.h"
#include "vkn/vkn_synthesizer_word.h"

namespace tavo::vkn {

namespace {

using Unpacking = shell::ImageWork<VknProgram>;

// The word of the two bytes at `at`.
SynthesizerWord wordAt(const Unpacking& u, int range, int at) {
    return wordOfStoredBytes(range, u.image.byte(at), u.image.byte(at + 1));
}

// One channel's frequencies and low-power cell from its two words.
void takeChannelWords(Unpacking& u, int range, int channel, const SynthesizerWord& rx, const SynthesizerWord& tx) {
    const bool noReceive = range == 1 ? (rx.high & 0x80) != 0 : rx.high == 0xFF;
    // FFh FFh is no transmit only behind a receive word that is unprogrammed too: behind a
    // programmed one it is a range-2 5-kHz frequency with the low-power lock.
    const bool noTransmit =
        (rx.high & kTransmitPresentBit) == 0 || (range != 1 && noReceive && tx == kUnprogrammedWord);
    u.cell(column::RxFrequency, channel) = noReceive ? 0 : wordFrequency(WordDirection::Receive, range, rx);
    u.cell(column::TxFrequency, channel) = noTransmit ? 0 : wordFrequency(WordDirection::Transmit, range, tx);
    u.cell(column::LowPower, channel) = !noTransmit && (tx.high & kLowPowerBit) ? 1.0f : 0.0f;
}

void unpackSynthesizerWords(Unpacking& u, const ImageField& field) {
    const int range = u.program.RadioOptions.RR;
    SynthesizerWord receive[kChannels + 1], transmit[kChannels + 1];
    for (int channel = 1; channel <= kChannels; ++channel) {
        const int at = 2 * (channel - 1);
        receive[channel] = wordAt(u, range, field.offset + at);
        u.progress.dot();
        transmit[channel] = wordAt(u, range, field.own.transmitOffset + at);
        u.progress.dot();
    }
    for (int channel = 1; channel <= kChannels; ++channel) {
        takeChannelWords(u, range, channel, receive[channel], transmit[channel]);
        u.progress.dot();
    }
}

void unpackToneBytes(Unpacking& u, const ImageField& field) {
    for (int channel = 1; channel <= kChannels; ++channel) {
        const int at = field.offset + 2 * (channel - 1);
        u.cell(column::RxTone, channel) = static_cast<float>(toneCodeOfByte(u.image.byte(at)));
        u.cell(column::TxTone, channel) = static_cast<float>(toneCodeOfByte(u.image.byte(at + 1)));
        u.progress.dot();
    }
}

void unpackOwnField(Unpacking& u, const ImageField& field) {
    switch (field.own.encoding) {
    case Encoding::SynthesizerWords: unpackSynthesizerWords(u, field); break;
    case Encoding::ToneBytes: unpackToneBytes(u, field); break;
    case Encoding::ChannelUsedBits: break;  // written by every pack, never read back
    }
}

}  // namespace

void VknProgram::unpackRadioImage() {
    Unpacking unpacking(*this, shell::ImageProgress::Work::Unpack);
    shell::unpackFields(unpacking.image, vknImageLayout(), RadioOptions,
                        [&unpacking](const ImageField& field) { unpackOwnField(unpacking, field); });
    snapshotConfiguration();
}

}  // namespace tavo::vkn
