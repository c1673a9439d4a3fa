// The option keys of the configuration menu: each steps one radio option through its cycle
// (a value outside the cycle, from a loaded image or an import, restarts it) and repaints the
// option panel.
#include <array>

#include "shell/option_keys.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {

void VknProgram::redrawRadioOptions() { drawRadioOptions(); }

void VknProgram::stepZlChannel() {
    std::int16_t& zl = RadioOptions.ZL;
    ++zl;
    if (zl > kChannels || zl < 0) zl = 1;
    redrawRadioOptions();
}

void VknProgram::stepTimeOutTimer() {
    static constexpr std::array<std::int16_t, 4> kCycle{0, 16, 32, 65};
    RadioOptions.TOT = shell::nextInCycle(kCycle, RadioOptions.TOT);
    redrawRadioOptions();
}

void VknProgram::stepScanDelay() {
    static constexpr std::array<float, 4> kCycle{0.5f, 1, 2, 4};
    RadioOptions.SCDLY = shell::nextInCycle(kCycle, RadioOptions.SCDLY);
    redrawRadioOptions();
}

void VknProgram::stepRadioRange() {
    // Counted beyond 16 bits, so that a range from a file at the top of them also comes to 1.
    if (shell::rangeKeySteps(*this)) {
        const int next = RadioOptions.RR + 1;
        RadioOptions.RR = next > 3 ? std::int16_t{1} : static_cast<std::int16_t>(next);
    }
    // The key menu names the model of the range, and range 1 shows no G and ! rows.
    drawMainScreen();
    redrawRadioOptions();
}

}  // namespace tavo::vkn
