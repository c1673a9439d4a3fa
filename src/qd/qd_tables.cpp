// The program's built-in tables: tone values by tone code and the characters of an alpha tag.
#include <array>

#include "qd/qd_program.h"
#include "shell/tone_codes.h"

namespace tavo::qd {

namespace {

// Codes 1-50 CTCSS tones (Hz), 51-154 DCS codes, 155-189 external-decoder delays (s).
constexpr int kFirstDcsCode = 51, kFirstDelayCode = 155;
constexpr std::array<float, 35> kDecoderDelays{
    0, 0.096f, 0.192f, 0.288f, 0.384f, 0.48f, 0.576f, 0.672f, 0.768f, 0.864f, 0.96f, 1.05f,
    1.15f, 1.24f, 1.34f, 1.44f, 1.53f, 1.63f, 1.72f, 1.82f, 1.92f, 2.016f, 2.11f, 2.22f, 2.3f,
    2.4f, 2.49f, 2.59f, 2.68f, 2.78f, 2.88f, 2.97f, 3.07f, 3.16f, 3.26f};

// The 6-bit character codes of an alpha tag: entry = code + 1.
constexpr char kAlphaCharacters[] =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ\xDB- *?/=+>'\\_$%\x18mt\x19";

}  // namespace

void QdProgram::fillBuiltInTables() {
    const auto& tones = shell::ctcssTones();
    for (std::size_t i = 0; i < tones.size(); ++i) ToneTable[1 + i] = tones[i];
    for (std::size_t i = 0; i < shell::dcsCodes().size(); ++i) ToneTable[kFirstDcsCode + i] = shell::dcsCodes()[i];
    for (std::size_t i = 0; i < kDecoderDelays.size(); ++i) ToneTable[kFirstDelayCode + i] = kDecoderDelays[i];
    for (std::size_t entry = 1; entry <= 54; ++entry) DisplayCharSet[entry] = std::string(1, kAlphaCharacters[entry - 1]);
}

}  // namespace tavo::qd
