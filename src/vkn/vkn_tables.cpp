// The tone values by tone code, built into the program: codes 1-38 CTCSS tones (Hz), 39 no
// tone, 40-143 DCS codes, 144-159 external-decoder delays (s).
#include <array>

#include "shell/tone_codes.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {

namespace {

constexpr int kLastCtcssCode = 38, kFirstDcsCode = 40, kFirstDelayCode = 144;
constexpr std::array<float, 16> kDecoderDelays{.05f, .16f, .28f, .41f, .54f, .67f, .88f, .93f,
                                               1.05f, 1.18f, 1.31f, 1.44f, 1.57f, 1.70f, 1.82f, 1.95f};

}  // namespace

void VknProgram::fillBuiltInTables() {
    for (std::size_t code = 1; code <= kLastCtcssCode; ++code) ToneTable[code] = shell::ctcssTones()[code - 1];
    for (std::size_t i = 0; i < shell::dcsCodes().size(); ++i) ToneTable[kFirstDcsCode + i] = shell::dcsCodes()[i];
    for (std::size_t i = 0; i < kDecoderDelays.size(); ++i) ToneTable[kFirstDelayCode + i] = kDecoderDelays[i];
}

}  // namespace tavo::vkn
