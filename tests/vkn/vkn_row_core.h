#pragma once
// The VKN series as every shared suite sees it: its program, test program, peer and grid.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "peers/vkn_unit.h"
#include "shell/series.h"
#include "support/attached_session.h"
#include "support/series_facts.h"
#include "support/grid_cell.h"
#include "support/link_faults.h"
#include "vkn/vkn_help_pages.h"
#include "vkn/vkn_program.h"
#include "vkn_test_program.h"

namespace tavo::vkn::testing {

struct VknRowCore {
    using Program = VknProgram;
    using Options = VknRadioOptions;
    using TestProgram = testing::TestProgram;
    using Peer = peers::VknUnit;
    using Memory = Peer::Memory;
    using Transfer = tavo::testing::Transfer;
    using LinkFault = tavo::testing::LinkFault;


    // The columns in which a channel's values are given: frequencies, tones, lock.
    static constexpr std::array<int, 5> kChannelColumns{column::RxFrequency, column::TxFrequency, column::RxTone, column::TxTone,
                                                      column::LowPower};

    static auto optionValues(const Options& o) {
        return std::make_tuple(o.ZL, o.TOT, o.SCDLY, o.BM, o.BCL, o.XPRG, o.PPRG, o.RR);
    }

    // The grid: its columns of 20 channels, cell 0 belonging to none.
    static constexpr int kChannels = 20, kLastCell = 100, kReceiveColumn = 1;
};

}  // namespace tavo::vkn::testing
