// packRadioImage: the configuration into the bytes of RadioImage that GzImageLayout names:
// the option fields by the shared walk, the series' own encodings by the steps here.
#include <bit>
#include <cmath>

#include "gz/gz_band_plan.h"
#include "gz/gz_image_layout.h"
#include "gz/gz_synthesizer_word.h"
#include "shell/image_work.h"
#include "shell/option_fields.h"
#include "shell/synthesizer_word_bits.h"

namespace tavo::gz {

namespace {

using Packing = shell::ImageWork<GzProgram>;

using Words = SynthesizerWord[kChannels + 1];

// The tenths of an external-decoder time, as the field holds them: 0 to 9, anything else 0.
int extTenths(float ext) {
    const float tenths = std::floor(ext * 10.0f + 0.1f);
    return tenths >= 0 && tenths <= 9 ? static_cast<int>(tenths) : -1;
}

// Four bits hold 0 to 9 tenths; a time they cannot hold (only an imported file brings one)
// goes as none.
void packExtTenths(Packing& p, const ImageField& field) {
    int tenths = extTenths(p.program.RadioOptions.EXT);
    if (tenths < 0) {
        tenths = 0;
        p.program.RadioOptions.EXT = 0;
    }
    std::int16_t& byte = p.image.at(field.offset);
    byte = static_cast<std::int16_t>(byte | ((tenths << std::countr_zero(field.mask)) & field.mask));
}

// A priority channel that is not programmed becomes the first programmed channel, or 1.
void packPriorityChannel(Packing& p, const ImageField& field) {
    const shell::ChannelGrid& grid = p.program.CellGrid;
    std::int16_t& pir = p.program.RadioOptions.PIR;
    if (!grid.holdsValue(column::RxFrequency, pir))
        pir = static_cast<std::int16_t>(grid.firstChannelHoldingValue(column::RxFrequency));
    p.image.set(field.offset, pir & field.mask);
}

void makeReceiveWords(Packing& p, Words& receive) {
    GzProgram& program = p.program;
    for (std::int16_t channel = 1; channel <= kChannels; ++channel) {
        program.ChannelCheckStatus = "OK";
        std::int16_t checked = channel;
        program.checkChannelRange(checked);
        const bool passed = program.ChannelCheckStatus == "OK";
        if (!passed) program.PackStatus = "";
        const float f = p.cell(column::RxFrequency, channel);
        // A receive frequency that failed its check goes as none unless the radio still works
        // there.
        if (passed || gzBandPlan().inExtendedZone(program.RadioOptions.RR, f))
            receive[channel] = synthesizerWord(WordDirection::Receive, f);
        p.progress.dot();
    }
}

void makeTransmitWords(Packing& p, Words& transmit) {
    for (int channel = 1; channel <= kChannels; ++channel) {
        const float f = p.cell(column::TxFrequency, channel);
        const SynthesizerWord word = synthesizerWord(WordDirection::Transmit, f);
        // A word the radio would read as another frequency (one beyond what the word holds, or
        // the one whose divider is stored as the empty word) goes as none, and the
        // configuration counts as one with a channel that cannot be packed.
        if (shell::readsBackAs(f, wordFrequency(WordDirection::Transmit, word))) {
            transmit[channel] = word;
        } else {
            p.program.PackStatus = "";
        }
        p.progress.dot();
    }
}

// Each channel's receive word, then its transmit word, from `offset`: channel 16 first.
void placeWords(Packing& p, int offset, const Words& receive, const Words& transmit) {
    for (int at = offset; at < offset + 4 * kChannels; at += 2) {
        const int channel = at < 8 ? kChannels : (at - 4) / 4;
        const bool isReceive = at % 4 == 0;
        const auto [first, second] = storedBytes(isReceive ? receive[channel] : transmit[channel]);
        p.image.set(at, first);
        p.image.set(at + 1, second);
        p.progress.dot();
    }
}

void packSynthesizerWords(Packing& p, const ImageField& field) {
    p.program.PackStatus = "OK";
    Words receive, transmit;
    makeReceiveWords(p, receive);
    makeTransmitWords(p, transmit);
    placeWords(p, field.offset, receive, transmit);
}

void packToneCodes(Packing& p, const ImageField& field) {
    for (int channel = 1; channel <= kChannels; ++channel) {
        float& tone = p.cell(field.own.column, channel);
        const float code = std::nearbyint(tone);
        // Codes 1 to 50 are all the tone table has.
        const bool inTable = code >= 0 && code <= kToneCodes;
        if (!inTable) tone = 0;
        p.image.set(field.offset + channel - 1, decimalToBcd(inTable ? static_cast<int>(code) : 0));
        if (channel % 2 == 0) p.progress.dot();
    }
}

void packChannelBitmap(Packing& p, const ImageField& field) {
    for (int byte = 0; byte < kChannels / 8; ++byte) {
        const int firstChannel = 8 * byte + 1;
        p.image.set(field.offset + byte, p.usedCellBits(p.program.CellGrid.cellOf(column::RxFrequency, firstChannel), 8));
    }
}

void packOwnField(Packing& p, const ImageField& field) {
    switch (field.own.encoding) {
    case Encoding::ExtTenths: packExtTenths(p, field); break;
    case Encoding::PriorityChannel: packPriorityChannel(p, field); break;
    case Encoding::SynthesizerWords: packSynthesizerWords(p, field); break;
    case Encoding::ToneCodes: packToneCodes(p, field); break;
    case Encoding::ChannelBitmap: packChannelBitmap(p, field); break;
    }
}

}  // namespace

void GzProgram::packRadioImage() {
    Packing packing(*this, shell::ImageProgress::Work::Pack);
    shell::packFields(packing.image, gzImageLayout(), RadioOptions,
                      [&packing](const ImageField& field) { packOwnField(packing, field); });
    ChannelCheckStatus = "";
}

}  // namespace tavo::gz
