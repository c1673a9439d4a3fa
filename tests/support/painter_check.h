#pragma once
// The painter's all-channel check of a series' page over a grid of cells, and frequencies
// written in MHz as the grid holds them (100-Hz units).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lowlevel/low_level_support.h"
#include "shell/band_plan.h"

namespace tavo::support {

constexpr float MHz(double mhz) { return static_cast<float>(mhz * 10000.0 + 0.5); }

// The result the check of the range leaves (0 when every channel passes); a check shows no
// page, so the page number stays 0.
inline int paintersCheck(lowlevel::LowLevelSupport& support, const lowlevel::ChannelPageShape& shape,
                         const shell::BandPlan& plan, std::int16_t range, const std::vector<float>& grid) {
    std::int16_t result = range, page = 0;
    support.paintChannelPage(lowlevel::ChannelPageLayout::check(shape, plan.allChannelCheck(range)), result, grid, page);
    EXPECT_EQ(page, 0);
    return result;
}

}  // namespace tavo::support
