// The option keys of the configuration menu: each steps one radio option through its cycle
// (a value outside the cycle, from a loaded image or an import, restarts it) and repaints the
// option panel.
#include <algorithm>
#include <array>

#include "qd/qd_program.h"
#include "shell/option_keys.h"

namespace tavo::qd {

using shell::nextInCycle;

void QdProgram::redrawRadioOptions() { drawRadioOptions(); }

void QdProgram::stepPriorityDelay() {
    RadioOptions.PRDLY += 1;
    if (RadioOptions.PRDLY > 4) RadioOptions.PRDLY = 1;
    redrawRadioOptions();
}

void QdProgram::stepMaxAreas() {
    if (++RadioOptions.MAXAREA > 4) RadioOptions.MAXAREA = 1;
    redrawRadioOptions();
}

void QdProgram::stepRadioRange() {
    if (shell::rangeKeySteps(*this) && ++RadioOptions.RR > 5) RadioOptions.RR = 1;
    redrawRadioOptions();
}

void QdProgram::stepZlChannel() {
    if (RadioOptions.ZL == 255 || ++RadioOptions.ZL > series.channelCount) RadioOptions.ZL = 1;
    // A held-down key steps once per menu turn, not once per queued repeat.
    pc.discardTypeAhead();
    redrawRadioOptions();
}

void QdProgram::stepTimeOutTimer() {
    static constexpr std::array<std::int16_t, 8> kCycle{0, 15, 30, 60, 120, 240, 480, 960};
    RadioOptions.TOT = nextInCycle(kCycle, RadioOptions.TOT);
    redrawRadioOptions();
}

void QdProgram::stepScanDelay() {
    static constexpr std::array<float, 4> kCycle{0.5f, 1, 2, 4};
    RadioOptions.SCDLY = nextInCycle(kCycle, RadioOptions.SCDLY);
    redrawRadioOptions();
}

void QdProgram::stepXmitNoAudio() {
    static constexpr std::array<std::int16_t, 4> kCycle{165, 300, 400, 500};
    RadioOptions.XTIME = nextInCycle(kCycle, RadioOptions.XTIME);
    redrawRadioOptions();
}

void QdProgram::stepDtmfMode() {
    QdRadioOptions& o = RadioOptions;
    if (o.DTMFDLY == 0) {
        o.SDTMF = "N";
        o.DTMFDLY = 550;
    } else if (o.SDTMF != "Y") {
        o.SDTMF = "Y";
    } else {
        o.DTMFDLY = 0;
    }
    redrawRadioOptions();
}

void QdProgram::stepDtmfDelay() {
    // Only the delays of the cycle step; off (0) and a foreign value stay.
    static constexpr std::array<std::int16_t, 3> kCycle{550, 800, 1000};
    if (std::find(kCycle.begin(), kCycle.end(), RadioOptions.DTMFDLY) != kCycle.end())
        RadioOptions.DTMFDLY = nextInCycle(kCycle, RadioOptions.DTMFDLY);
    redrawRadioOptions();
}

}  // namespace tavo::qd
