#pragma once
// A QD program on a test machine with its tables filled and its tags blank, as after
// start-up, for tests that call its routines directly.
#include <string>

#include "qd/qd_program.h"
#include "support/started_program.h"

namespace tavo::qd::testing {

struct TestProgram : tavo::testing::StartedProgram<QdProgram> {
    explicit TestProgram(platform::TestMachineOptions options = {}) : StartedProgram(std::move(options)) {
        for (int channel = 1; channel <= kChannels; ++channel) {
            program.AlphaTag[static_cast<std::size_t>(channel)] = std::string(8, ' ');
            program.DtmfDigits[static_cast<std::size_t>(channel)] = std::string(4, ' ');
        }
    }
};

using tavo::testing::crlfLines;

// A configuration that sets every item away from the import's reset values.
inline void fillFullConfiguration(QdProgram& p) {
    QdRadioOptions& o = p.RadioOptions;
    o.PRDLY = 2.5f;
    o.RR = 3;
    o.ZL = 42;
    o.TOT = 120;
    o.SCDLY = 1.25f;
    o.KBEEP = "N";
    o.MAXAREA = 3;
    o.LMCP = "Y";
    o.A1PZL = "Y";
    o.CHN1 = "Y";
    o.OFPR = "Y";
    o.XTIME = 300;
    o.OHS = "Y";
    o.DTMFDLY = 800;
    o.SDTMF = "Y";
    o.MESSAGE = "N";
    p.MemoFields = {"NORTH YARD", "SN-12345"};
    const int toneCodes[] = {0, 1, 19, 50, 51, 100, 154, 155, 156, 189};
    const auto cell = [&](int gridColumn, int channel) -> float& {
        return p.CellGrid.at(gridColumn, channel);
    };
    for (int n = 1; n <= kChannels; ++n) {
        cell(column::RxFrequency, n) = static_cast<float>(1460000 + 125 * n);
        cell(column::TxFrequency, n) = n % 7 == 0 ? 0.0f : static_cast<float>(4500000 + 63 * n);
        cell(column::RxTone, n) = static_cast<float>(toneCodes[n % 10]);
        cell(column::TxTone, n) = static_cast<float>(toneCodes[(n + 3) % 10]);
        cell(column::LowPower, n) = static_cast<float>(n % 2);
        cell(column::BusyLockout, n) = static_cast<float>(n % 3 == 0);
        p.AlphaTag[static_cast<std::size_t>(n)] = ("CH" + std::to_string(n) + "     ").substr(0, 8);
        p.DtmfDigits[static_cast<std::size_t>(n)] = ("*" + std::to_string(n) + "   ").substr(0, 4);
    }
}

}  // namespace tavo::qd::testing
