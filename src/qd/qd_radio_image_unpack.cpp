// unpackRadioImage: RadioImage back into the editable configuration, by the same QdImageLayout
// the packer writes; and the clearing of channels a 45-channel radio does not have.
#include <algorithm>
#include <span>
#include <string>

#include "qd/qd_image_layout.h"
#include "qd/qd_program.h"
#include "qd/qd_synthesizer_word.h"
#include "shell/image_progress.h"

namespace tavo::qd {

namespace {

char dtmfCharacter(int nibble) {
    if (nibble <= 9) return static_cast<char>('0' + nibble);
    if (nibble == 10) return '*';
    if (nibble == 11) return '#';
    if (nibble == 15) return ' ';
    return '1';
}

// The unpacker reads the fields in this order: the busy-lockout cells need the receive tone
// codes, and the frequencies the radio range of byte 250.
constexpr Encoding kOptions[] = {Encoding::OptionCodes, Encoding::OptionFlag, Encoding::ZlChannel, Encoding::RadioRange};
constexpr Encoding kTones[] = {Encoding::ToneCodes};
constexpr Encoding kBitmaps[] = {Encoding::ChannelBitmap};
constexpr Encoding kWords[] = {Encoding::SynthesizerWords};
constexpr Encoding kTexts[] = {Encoding::AlphaTags, Encoding::SerialNumber, Encoding::DtmfDigits};
constexpr std::span<const Encoding> kUnpackOrder[] = {kOptions, kTones, kBitmaps, kWords, kTexts};

}  // namespace

void QdProgram::unpackRadioImage() {
    shell::ImageProgress progress(*this, shell::ImageProgress::Work::Unpack);
    const auto dot = [&progress] { progress.dot(); };
    auto byteAt = [this](int offset) { return static_cast<std::uint8_t>(RadioImage[static_cast<std::size_t>(offset)]); };

    for (const auto& step : kUnpackOrder) {
        for (const ImageField& field : qdImageLayout()) {
            if (std::find(step.begin(), step.end(), field.encoding) == step.end() || field.packOnly) continue;
            const std::uint8_t byte = byteAt(field.offset);
            switch (field.encoding) {
            case Encoding::OptionFlag:
                RadioOptions.*field.text = (byte & field.mask) != 0 ? field.whenSet : field.whenClear;
                break;
            case Encoding::OptionCodes:
                shell::takeOptionCode(RadioOptions, field.number, field.codes, static_cast<std::uint8_t>(byte & field.mask));
                break;
            case Encoding::RadioRange:
                RadioOptions.RR = static_cast<std::int16_t>(byte & field.mask);
                break;
            case Encoding::ZlChannel: {
                // Open Channel Scan (255) comes back as channel 1.
                const int zl = byte & 0x7F;
                RadioOptions.ZL = static_cast<std::int16_t>(zl == 0 || zl > kChannels ? 1 : zl);
                break;
            }
            case Encoding::ToneCodes:
                for (int channel = 1; channel <= kChannels; ++channel)
                    CellGrid[field.column * kChannels + channel] = byteAt(field.offset + (channel - 1) * field.stride);
                break;
            case Encoding::ChannelBitmap:
                if (field.bitmap == BitmapRule::Programmed) break;
                for (int channel = 1; channel <= kChannels; ++channel) {
                    const int index = channel - 1;
                    bool set = (byteAt(field.offset + index / 8) >> (7 - index % 8)) & 1;
                    if (field.bitmap == BitmapRule::BusyLockout) set = set && CellGrid[column::RxTone * kChannels + channel] != 0;
                    CellGrid[field.column * kChannels + channel] = set ? 1.0f : 0.0f;
                    if (channel % 8 == 0 || channel == kChannels) dot();
                }
                break;
            case Encoding::SynthesizerWords: {
                const WordDirection direction =
                    field.column == column::RxFrequency ? WordDirection::Receive : WordDirection::Transmit;
                for (int channel = 1; channel <= kChannels; ++channel) {
                    const int at = field.offset + (channel - 1) * field.stride;
                    const SynthesizerWord word{byteAt(at), byteAt(at + 1), byteAt(at + 2), byteAt(at + 3)};
                    CellGrid[field.column * kChannels + channel] = decodeSynthesizerWord(direction, RadioOptions.RR, word);
                    dot();
                }
                break;
            }
            case Encoding::AlphaTags:
                for (int channel = 1; channel <= kChannels; ++channel) {
                    const int at = field.offset + (channel - 1) * field.stride;
                    std::string tag(8, ' ');
                    if (byteAt(at) != 0xFF) {
                        for (int half = 0; half < 2; ++half) {
                            const int b[3] = {byteAt(at + 3 * half), byteAt(at + 3 * half + 1), byteAt(at + 3 * half + 2)};
                            const int codes[4] = {b[0] & 0x3F, b[1] & 0x3F, b[2] & 0x3F,
                                                  ((b[0] & 0xC0) + (b[1] & 0xC0) / 4 + (b[2] & 0xC0) / 16) / 4};
                            for (int i = 0; i < 4; ++i)
                                if (codes[i] <= 53) tag[static_cast<std::size_t>(4 * half + i)] = DisplayCharSet[codes[i] + 1][0];
                        }
                    }
                    AlphaTag[channel] = tag;
                    dot();
                }
                break;
            case Encoding::SerialNumber: {
                std::string serial;
                for (int i = 0; i < field.width; ++i) {
                    const std::uint8_t code = byteAt(field.offset + i);
                    if (code >= 33 && code <= 126) serial += static_cast<char>(code);
                }
                MemoFields.serialNumber = serial;
                break;
            }
            case Encoding::DtmfDigits:
                for (int channel = 1; channel <= kChannels; ++channel) {
                    const int at = field.offset + (channel - 1) * field.stride;
                    std::string digits;
                    for (int i = 0; i < 2; ++i) {
                        digits += dtmfCharacter(byteAt(at + i) >> 4);
                        digits += dtmfCharacter(byteAt(at + i) & 0x0F);
                    }
                    DtmfDigits[channel] = digits;
                    dot();
                }
                break;
            default:
                break;
            }
        }
    }
    clearLowPowerFlagsOfRange3();
    snapshotConfiguration();
}

void QdProgram::blankUnusedChannels() {
    if (DetectedDevice == 45) return;  // the programmer unit holds every channel
    if (RadioImage[kCapacityMarkOffset] == 0xAA || RadioImage[kCapacityMarkOffset + 1] == 0x01) return;
    for (const ClearedArea& area : areasBeyondChannel45()) {
        for (int offset = area.first; offset <= area.last; ++offset) {
            std::int16_t& byte = RadioImage[static_cast<std::size_t>(offset)];
            byte = static_cast<std::int16_t>((byte & area.keepMask) | (area.value & ~area.keepMask));
        }
    }
}

}  // namespace tavo::qd
