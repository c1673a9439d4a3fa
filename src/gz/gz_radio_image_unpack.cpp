// unpackRadioImage: the configuration back from the bytes of RadioImage that GzImageLayout
// names, whatever an image or a file holds.
#include <bit>

#include "gz/gz_image_layout.h"
#include "gz/gz_synthesizer_word.h"
#include "shell/image_work.h"
#include "shell/option_fields.h"

namespace tavo::gz {

namespace {

using Unpacking = shell::ImageWork<GzProgram>;

std::uint8_t fieldBits(const Unpacking& u, const ImageField& field) {
    return static_cast<std::uint8_t>(u.image.byte(field.offset) & field.mask);
}

// The field alone: the flags below it never round into a decoder time.
void unpackExtTenths(Unpacking& u, const ImageField& field) {
    const int tenths = fieldBits(u, field) >> std::countr_zero(field.mask);
    u.program.RadioOptions.EXT = tenths <= 9 ? static_cast<float>(tenths) / 10 : 0.0f;
}

void unpackPriorityChannel(Unpacking& u, const ImageField& field) {
    const std::uint8_t bits = fieldBits(u, field);
    u.program.RadioOptions.PIR = bits == 0 ? kChannels : bits;
}

// The range follows from the forms of the words: the last one that is not empty decides, and
// an image without any keeps the range.
void takeRangeOfWords(Unpacking& u, int offset) {
    for (int at = offset; at < offset + 4 * kChannels; at += 2) {
        const SynthesizerWord word = wordOfStoredBytes(u.image.byte(at), u.image.byte(at + 1));
        if (word.uhf()) {
            u.program.RadioOptions.RR = 2;
            u.progress.dot();
        } else if (u.image.byte(at) != 0 || u.image.byte(at + 1) != 0) {
            u.program.RadioOptions.RR = 1;
        }
    }
}

float frequencyAt(const Unpacking& u, WordDirection direction, int at) {
    return wordFrequency(direction, wordOfStoredBytes(u.image.byte(at), u.image.byte(at + 1)));
}

void unpackSynthesizerWords(Unpacking& u, const ImageField& field) {
    takeRangeOfWords(u, field.offset);
    for (int channel = 1; channel <= kChannels; ++channel) {
        u.cell(column::RxFrequency, channel) = frequencyAt(u, WordDirection::Receive, wordOffset(channel));
        u.progress.dot();
    }
    for (int channel = 1; channel <= kChannels; ++channel) {
        const bool receives = u.cell(column::RxFrequency, channel) != 0;
        const float tx = receives ? frequencyAt(u, WordDirection::Transmit, wordOffset(channel) + 2) : 0;
        u.cell(column::TxFrequency, channel) = tx;
        u.progress.dot();
    }
}

void unpackToneCodes(Unpacking& u, const ImageField& field) {
    const int toneColumn = field.own.column;
    for (int channel = 1; channel <= kChannels; ++channel) {
        // A receive tone needs a receive frequency, a transmit tone both frequencies.
        bool used = u.cell(column::RxFrequency, channel) != 0;
        if (toneColumn == column::TxTone) used = used && u.cell(column::TxFrequency, channel) != 0;
        const int code = bcdToDecimal(u.image.byte(field.offset + channel - 1));
        // Codes 1 to 50 are all the tone table has.
        u.cell(toneColumn, channel) = used && code <= kToneCodes ? static_cast<float>(code) : 0.0f;
    }
}

void unpackOwnField(Unpacking& u, const ImageField& field) {
    switch (field.own.encoding) {
    case Encoding::ExtTenths: unpackExtTenths(u, field); break;
    case Encoding::PriorityChannel: unpackPriorityChannel(u, field); break;
    case Encoding::SynthesizerWords: unpackSynthesizerWords(u, field); break;
    case Encoding::ToneCodes: unpackToneCodes(u, field); break;
    case Encoding::ChannelBitmap: break;  // written by every pack, never read back
    }
}

}  // namespace

void GzProgram::unpackRadioImage() {
    Unpacking unpacking(*this, shell::ImageProgress::Work::Unpack);
    shell::unpackFields(unpacking.image, gzImageLayout(), RadioOptions,
                        [&unpacking](const ImageField& field) { unpackOwnField(unpacking, field); });
    snapshotConfiguration();
}

}  // namespace tavo::gz
