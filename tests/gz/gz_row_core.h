#pragma once
// The GZ series as every shared suite sees it: its program, test program, peer and grid.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "gz/gz_help_pages.h"
#include "gz/gz_program.h"
#include "gz_test_program.h"
#include "peers/gz_radio.h"
#include "shell/series.h"
#include "support/attached_session.h"
#include "support/series_facts.h"
#include "support/grid_cell.h"
#include "support/link_faults.h"

namespace tavo::gz::testing {

struct GzRowCore {
    using Program = GzProgram;
    using Options = GzRadioOptions;
    using TestProgram = testing::TestProgram;
    using Peer = peers::GzRadio;
    using Memory = std::array<std::uint8_t, Peer::kMemorySize>;
    using Transfer = tavo::testing::Transfer;
    using LinkFault = tavo::testing::LinkFault;


    // The columns in which a channel's values are given: frequencies, tones.
    static constexpr std::array<int, 4> kChannelColumns{column::RxFrequency, column::TxFrequency, column::RxTone,
                                                        column::TxTone};

    static auto optionValues(const Options& o) {
        return std::make_tuple(o.EXT, o.OHS, o.RR, o.PIR, o.TOT, o.SCDLY, o.BM, o.CHN1, o.OFPR, o.XTIME);
    }

    // The grid: its columns of 16 channels, cell 0 belonging to none.
    static constexpr int kChannels = 16, kLastCell = 64, kReceiveColumn = 0;
};

}  // namespace tavo::gz::testing
