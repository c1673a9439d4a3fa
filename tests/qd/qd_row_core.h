#pragma once
// The QD series as every shared suite sees it: its program, test program, peer and grid.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "peers/qd_unit.h"
#include "qd/qd_help_pages.h"
#include "qd/qd_program.h"
#include "qd_test_program.h"
#include "shell/series.h"
#include "support/attached_session.h"
#include "support/series_facts.h"
#include "support/grid_cell.h"
#include "support/link_faults.h"

namespace tavo::qd::testing {

struct QdRowCore {
    using Program = QdProgram;
    using Options = QdRadioOptions;
    using TestProgram = testing::TestProgram;
    using Peer = peers::QdUnit;
    using Memory = std::array<std::uint8_t, Peer::kMemorySize>;
    using Transfer = tavo::testing::Transfer;
    using LinkFault = tavo::testing::LinkFault;


    // The columns in which a channel's values are given: frequencies, tones, power, lockout.
    static constexpr std::array<int, 6> kChannelColumns{column::RxFrequency, column::TxFrequency, column::RxTone, column::TxTone,
                                                      column::LowPower, column::BusyLockout};

    static auto optionValues(const Options& o) {
        return std::make_tuple(o.PRDLY, o.RR, o.ZL, o.TOT, o.SCDLY, o.KBEEP, o.MAXAREA, o.LMCP, o.A1PZL, o.CHN1, o.OFPR,
                               o.XTIME, o.OHS, o.DTMFDLY, o.SDTMF, o.MESSAGE);
    }

    // The grid: its columns of 99 channels, cell 0 belonging to none.
    static constexpr int kChannels = 99, kLastCell = 594, kReceiveColumn = 0;
};

}  // namespace tavo::qd::testing
