// The GZ band plan: the one zone, which holds in every range, and the painter's all-channel
// check with the plan and the page of the series.
#include "gz/gz_band_plan.h"

#include <gtest/gtest.h>

#include <vector>

#include "gz/gz_channel_page.h"
#include "lowlevel/low_level_support.h"
#include "platform/test_machine.h"
#include "support/zone_cases.h"

namespace tavo::gz {
namespace {

constexpr float MHz(double mhz) { return static_cast<float>(mhz * 10000.0 + 0.5); }

// The radios warn of none of it.
TEST(GzBandPlan, TheZoneOfEveryRange) {
    support::expectZones(gzBandPlan(), {
        {1, 1'339'999, false, false}, {1, 1'340'000, true, false}, {1, 1'479'999, true, false},
        {1, 1'480'000, false, false}, {2, 1'340'000, true, false}, {3, 1'400'000, true, false},
        {0, 1'479'999, true, false},  {2, 4'500'000, false, false},
    });
}

TEST(GzBandPlan, ThePaintersCheckUsesTheAllChannelBandAndTheStepOffset) {
    platform::TestMachine machine;
    lowlevel::LowLevelSupport support{machine, 1300};
    std::vector<float> gz(65, 0.0f);
    const auto check = [&] {
        std::int16_t result = 1, page = 0;
        support.paintChannelPage(lowlevel::ChannelPageLayout::check(gzChannelPage(), gzBandPlan().allChannelCheck(1)),
                                 result, gz, page);
        EXPECT_EQ(page, 0);
        return result;
    };
    gz[32 + 1] = MHz(174.0001);  // TX frequency of channel 1: number 17
    EXPECT_EQ(check(), 17);
    gz[32 + 1] = MHz(174.0000);
    EXPECT_EQ(check(), 0);
}

}  // namespace
}  // namespace tavo::gz
