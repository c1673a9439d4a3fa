// unpackRadioImage: RadioImage back into the editable configuration, by the same QdImageLayout
// the packer writes; and the clearing of channels a 45-channel radio does not have.
#include <algorithm>
#include <span>
#include <string>

#include "qd/qd_image_layout.h"
#include "qd/qd_program.h"
#include "qd/qd_synthesizer_word.h"
#include "shell/image_work.h"
#include "shell/option_fields.h"

namespace tavo::qd {

namespace {

char dtmfCharacter(int nibble) {
    if (nibble <= 9) return static_cast<char>('0' + nibble);
    if (nibble == 10) return '*';
    if (nibble == 11) return '#';
    if (nibble == 15) return ' ';
    return '1';
}

// The series' own fields are read after the options, in this order: the busy-lockout cells
// need the receive tone codes, and the frequencies the radio range of byte 250.
constexpr Encoding kZlChannel[] = {Encoding::ZlChannel};
constexpr Encoding kTones[] = {Encoding::ToneCodes};
constexpr Encoding kBitmaps[] = {Encoding::ChannelBitmap};
constexpr Encoding kWords[] = {Encoding::SynthesizerWords};
constexpr Encoding kTexts[] = {Encoding::AlphaTags, Encoding::SerialNumber, Encoding::DtmfDigits};
constexpr std::span<const Encoding> kUnpackOrder[] = {kZlChannel, kTones, kBitmaps, kWords, kTexts};

using Unpacking = shell::ImageWork<QdProgram>;

// Open Channel Scan (255) comes back as channel 1.
void unpackZlChannel(Unpacking& u, const ImageField& field) {
    const int zl = u.image.byte(field.offset) & 0x7F;
    u.program.RadioOptions.ZL = static_cast<std::int16_t>(zl == 0 || zl > kChannels ? 1 : zl);
}

void unpackToneCodes(Unpacking& u, const ImageField& field) {
    for (int channel = 1; channel <= kChannels; ++channel)
        u.cell(field.own.column, channel) = u.image.byte(field.offset + (channel - 1) * field.own.stride);
}

void unpackChannelBitmap(Unpacking& u, const ImageField& field) {
    if (field.own.bitmap == BitmapRule::Programmed) return;
    for (int channel = 1; channel <= kChannels; ++channel) {
        const int index = channel - 1;
        bool set = (u.image.byte(field.offset + index / 8) >> (7 - index % 8)) & 1;
        if (field.own.bitmap == BitmapRule::BusyLockout) set = set && u.cell(column::RxTone, channel) != 0;
        u.cell(field.own.column, channel) = set ? 1.0f : 0.0f;
        if (channel % 8 == 0 || channel == kChannels) u.progress.dot();
    }
}

void unpackSynthesizerWords(Unpacking& u, const ImageField& field) {
    const WordDirection direction =
        field.own.column == column::RxFrequency ? WordDirection::Receive : WordDirection::Transmit;
    for (int channel = 1; channel <= kChannels; ++channel) {
        const int at = field.offset + (channel - 1) * field.own.stride;
        const SynthesizerWord word{u.image.byte(at), u.image.byte(at + 1), u.image.byte(at + 2), u.image.byte(at + 3)};
        u.cell(field.own.column, channel) = decodeSynthesizerWord(direction, u.program.RadioOptions.RR, word);
        u.progress.dot();
    }
}

// The eight characters of the tag at `at`; codes the display has no character for stay blank.
std::string alphaTag(const Unpacking& u, int at) {
    std::string tag(8, ' ');
    if (u.image.byte(at) == 0xFF) return tag;
    for (int half = 0; half < 2; ++half) {
        const int first = at + 3 * half;
        const int b[3] = {u.image.byte(first), u.image.byte(first + 1), u.image.byte(first + 2)};
        const int codes[4] = {b[0] & 0x3F, b[1] & 0x3F, b[2] & 0x3F,
                              ((b[0] & 0xC0) + (b[1] & 0xC0) / 4 + (b[2] & 0xC0) / 16) / 4};
        for (int i = 0; i < 4; ++i)
            if (codes[i] <= 53)
                tag[static_cast<std::size_t>(4 * half + i)] =
                    u.program.DisplayCharSet[static_cast<std::size_t>(codes[i] + 1)][0];
    }
    return tag;
}

void unpackAlphaTags(Unpacking& u, const ImageField& field) {
    for (int channel = 1; channel <= kChannels; ++channel) {
        const int at = field.offset + (channel - 1) * field.own.stride;
        u.program.AlphaTag[static_cast<std::size_t>(channel)] = alphaTag(u, at);
        u.progress.dot();
    }
}

void unpackSerialNumber(Unpacking& u, const ImageField& field) {
    std::string serial;
    for (int i = 0; i < field.own.width; ++i) {
        const std::uint8_t code = u.image.byte(field.offset + i);
        if (code >= 33 && code <= 126) serial += static_cast<char>(code);
    }
    u.program.MemoFields.serialNumber = serial;
}

void unpackDtmfDigits(Unpacking& u, const ImageField& field) {
    for (int channel = 1; channel <= kChannels; ++channel) {
        const int at = field.offset + (channel - 1) * field.own.stride;
        std::string digits;
        for (int i = 0; i < 2; ++i) {
            digits += dtmfCharacter(u.image.byte(at + i) >> 4);
            digits += dtmfCharacter(u.image.byte(at + i) & 0x0F);
        }
        u.program.DtmfDigits[static_cast<std::size_t>(channel)] = digits;
        u.progress.dot();
    }
}

void unpackOwnField(Unpacking& u, const ImageField& field) {
    switch (field.own.encoding) {
    case Encoding::ZlChannel: unpackZlChannel(u, field); break;
    case Encoding::ToneCodes: unpackToneCodes(u, field); break;
    case Encoding::ChannelBitmap: unpackChannelBitmap(u, field); break;
    case Encoding::SynthesizerWords: unpackSynthesizerWords(u, field); break;
    case Encoding::AlphaTags: unpackAlphaTags(u, field); break;
    case Encoding::SerialNumber: unpackSerialNumber(u, field); break;
    case Encoding::DtmfDigits: unpackDtmfDigits(u, field); break;
    case Encoding::FirstProgrammed:
    case Encoding::CapacityMark:
        break;  // written by every pack, never read back
    }
}

}  // namespace

void QdProgram::unpackRadioImage() {
    Unpacking unpacking(*this, shell::ImageProgress::Work::Unpack);
    const std::span<const ImageField> layout = qdImageLayout();
    // The options first; the series' own fields after them, below.
    shell::unpackFields(unpacking.image, layout, RadioOptions, [](const ImageField&) {});
    for (const auto& step : kUnpackOrder) {
        for (const ImageField& field : layout) {
            if (field.kind != shell::FieldKind::Own) continue;
            if (std::find(step.begin(), step.end(), field.own.encoding) != step.end()) unpackOwnField(unpacking, field);
        }
    }
    clearLowPowerFlagsOfRange3();
    snapshotConfiguration();
}

void QdProgram::blankUnusedChannels() {
    if (DetectedDevice == 45) return;  // the programmer unit holds every channel
    shell::ImageView image(RadioImage);
    if (image.at(kCapacityMarkOffset) == 0xAA || image.at(kCapacityMarkOffset + 1) == 0x01) return;
    for (const ClearedArea& area : areasBeyondChannel45())
        for (int offset = area.first; offset <= area.last; ++offset)
            image.set(offset, (image.at(offset) & area.keepMask) | (area.value & ~area.keepMask));
}

}  // namespace tavo::qd
