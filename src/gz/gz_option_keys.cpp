// The option keys of the configuration menu: each steps one radio option through its cycle
// (a value outside the cycle, from a loaded image or an import, restarts it) and repaints the
// option panel.
#include <array>

#include "gz/gz_program.h"
#include "shell/option_keys.h"

namespace tavo::gz {

void GzProgram::redrawRadioOptions() { drawRadioOptions(); }

void GzProgram::stepScanDelay() {
    static constexpr std::array<float, 3> kCycle{0.68f, 1.3f, 2.0f};
    RadioOptions.SCDLY = shell::nextInCycle(kCycle, RadioOptions.SCDLY);
    redrawRadioOptions();
}

void GzProgram::stepTimeOutTimer() {
    static constexpr std::array<std::int16_t, 4> kCycle{0, 30, 60, 120};
    RadioOptions.TOT = shell::nextInCycle(kCycle, RadioOptions.TOT);
    redrawRadioOptions();
}

// Tenths of a second added in single precision: nine presses from 0 give 0.9000001 and the
// tenth 1.0000001, which is past 1 and starts again at 0.
void GzProgram::stepExtDecoderTime() {
    const float sum = RadioOptions.EXT + 0.1f;
    RadioOptions.EXT = sum > 1.0f ? 0.0f : sum;
    redrawRadioOptions();
}

void GzProgram::stepXmitNoAudio() {
    static constexpr std::array<std::int16_t, 2> kCycle{100, 300};
    RadioOptions.XTIME = shell::nextInCycle(kCycle, RadioOptions.XTIME);
    redrawRadioOptions();
}

// From 16, or from a larger number a file brought, back to channel 1 (without running past
// the largest number the option holds).
void GzProgram::stepPriorityChannel() {
    std::int16_t& pir = RadioOptions.PIR;
    pir = pir >= kChannels ? 1 : static_cast<std::int16_t>(pir + 1);
    redrawRadioOptions();
}

// The second press always ends at range 1: range 2 comes only from an image or a file.
void GzProgram::stepRadioRange() {
    if (shell::rangeKeySteps(*this)) RadioOptions.RR = 1;
    redrawRadioOptions();
}

}  // namespace tavo::gz
