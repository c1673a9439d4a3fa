// packRadioImage: the configuration into the bytes of RadioImage that VknImageLayout names:
// the option fields by the shared walk, the series' own encodings by the steps here.
#include <cmath>

#include "shell/image_work.h"
#include "shell/option_fields.h"
#include "shell/synthesizer_word_bits.h"
#include "vkn/vkn_band_plan.h"
#include "vkn/vkn_channel_checks.h"
#include "vkn/vkn_image_layout.h"
#include "vkn/vkn_synthesizer_word.h"

namespace tavo::vkn {

namespace {

struct Packing : shell::ImageWork<VknProgram> {
    int range;  // the range the image is packed for
};

using Words = SynthesizerWord[kChannels + 1];

// The words of a channel with no transmit frequency: ranges 2 and 3 FFh FFh, range 1 the word
// of 0 with the low-power lock kept.
SynthesizerWord noTransmitWord(int range, bool lowPower) {
    if (range != 1) return kUnprogrammedWord;
    SynthesizerWord word = synthesizerWord(WordDirection::Transmit, range, 0);
    if (lowPower) word.high |= kLowPowerBit;
    return word;
}

void makeReceiveWords(Packing& p, Words& receive) {
    VknProgram& program = p.program;
    for (int channel = 1; channel <= kChannels; ++channel) {
        const float f = p.cell(column::RxFrequency, channel);
        program.checkChannelRange(static_cast<std::int16_t>(program.CellGrid.cellOf(column::RxFrequency, channel)));
        p.progress.dot();
        const bool passed = program.ChannelCheckStatus == "OK";
        if (!passed) program.PackStatus = "";
        SynthesizerWord& word = receive[channel];
        word = synthesizerWord(WordDirection::Receive, p.range, f);
        // A receive frequency that failed its check goes as unprogrammed unless the radio
        // still works there.
        if (f == 0 || (!passed && !vknBandPlan().inExtendedZone(static_cast<std::int16_t>(p.range), f))) {
            if (p.range == 1)
                word.high = 0x80;
            else
                word = kUnprogrammedWord;
        }
    }
}

// The transmit words, and in each programmed receive word the bit that says the channel
// transmits.
void makeTransmitWords(Packing& p, Words& receive, Words& transmit) {
    const int range = p.range;
    for (int channel = 1; channel <= kChannels; ++channel) {
        const float f = p.cell(column::TxFrequency, channel);
        const bool lowPower = p.cell(column::LowPower, channel) == 1;
        SynthesizerWord word = synthesizerWord(WordDirection::Transmit, range, f);
        if (lowPower) word.high |= kLowPowerBit;
        // A frequency beyond what the word holds would reach the radio as another one (only a
        // channel that failed its check gets there): it goes as no transmit.
        const bool transmits = f != 0 && shell::readsBackAs(f, wordFrequency(WordDirection::Transmit, range, word));
        transmit[channel] = transmits ? word : noTransmitWord(range, lowPower);
        SynthesizerWord& paired = receive[channel];
        if (range != 1 && paired.high == 0xFF) continue;
        paired.high = static_cast<std::uint8_t>(transmits ? paired.high | kTransmitPresentBit
                                                          : paired.high & ~kTransmitPresentBit);
    }
}

void placeWords(Packing& p, int offset, const Words& words) {
    for (int channel = 1; channel <= kChannels; ++channel) {
        const auto [first, second] = storedBytes(p.range, words[channel]);
        p.image.set(offset + 2 * (channel - 1), first);
        p.image.set(offset + 2 * (channel - 1) + 1, second);
        p.progress.dot();
        if (p.range != 3) p.progress.dot();
    }
}

void packSynthesizerWords(Packing& p, const ImageField& field) {
    Words receive, transmit;
    makeReceiveWords(p, receive);
    makeTransmitWords(p, receive, transmit);
    placeWords(p, field.offset, receive);
    placeWords(p, field.own.transmitOffset, transmit);
}

// A tone code the table does not have is cleared in its cell and goes as no tone.
void packToneBytes(Packing& p, const ImageField& field) {
    for (int channel = 1; channel <= kChannels; ++channel) {
        int i = 0;
        for (int gridColumn : {column::RxTone, column::TxTone}) {
            float& tone = p.cell(gridColumn, channel);
            const float code = std::nearbyint(tone);
            if (code > 231) tone = 0;
            const int known = code >= 0 && code <= 231 ? static_cast<int>(code) : 0;
            p.image.set(field.offset + 2 * (channel - 1) + i++, toneByteOfCode(known));
        }
        p.progress.dot();
    }
}

void packChannelUsedBits(Packing& p, const ImageField& field) {
    p.image.set(field.offset, p.usedCellBits(field.own.firstCell, 8) & field.mask);
}

void packOwnField(Packing& p, const ImageField& field) {
    switch (field.own.encoding) {
    case Encoding::SynthesizerWords: packSynthesizerWords(p, field); break;
    case Encoding::ToneBytes: packToneBytes(p, field); break;
    case Encoding::ChannelUsedBits: packChannelUsedBits(p, field); break;
    }
}

}  // namespace

void VknProgram::packRadioImage() {
    Packing packing{{*this, shell::ImageProgress::Work::Pack}, rangeForTables(RadioOptions.RR)};
    // A range the radios do not have goes into the image as range 1, as it is checked.
    VknRadioOptions packedOptions = RadioOptions;
    packedOptions.RR = static_cast<std::int16_t>(packing.range);
    PackStatus = "OK";
    shell::packFields(packing.image, vknImageLayout(), packedOptions,
                      [&packing](const ImageField& field) { packOwnField(packing, field); });
}

}  // namespace tavo::vkn
