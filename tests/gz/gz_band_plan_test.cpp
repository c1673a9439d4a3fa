// The GZ band plan: the one zone, which holds in every range, range 1's band-edge window, and
// the painter's all-channel check with the plan and the page of the series.
#include "gz/gz_band_plan.h"

#include <gtest/gtest.h>

#include <vector>

#include "gz/gz_channel_page.h"
#include "lowlevel/low_level_support.h"
#include "platform/test_machine.h"
#include "support/painter_check.h"
#include "support/zone_cases.h"

namespace tavo::gz {
namespace {

using support::MHz;

// The band-edge window is range 1's own, wider than the zone: 134 to below 150 MHz and above
// 162 up to below 174 MHz.
TEST(GzBandPlan, TheZoneOfEveryRange) {
    support::expectZones(gzBandPlan(), {
        {1, 1'339'999, false, false}, {1, 1'340'000, true, true},    {1, 1'479'999, true, true},
        {1, 1'480'000, false, true},  {1, 1'499'999, false, true},   {1, 1'500'000, false, false},
        {1, 1'620'000, false, false}, {1, 1'620'001, false, true},   {1, 1'739'999, false, true},
        {1, 1'740'000, false, false}, {2, 1'340'000, true, false},   {3, 1'400'000, true, false},
        {0, 1'479'999, true, false},  {2, 4'500'000, false, false},
    });
}

TEST(GzBandPlan, ThePaintersCheckUsesTheAllChannelBandAndTheStepOffset) {
    platform::TestMachine machine;
    lowlevel::LowLevelSupport support{machine, 1300};
    std::vector<float> gz(65, 0.0f);
    const auto check = [&] { return support::paintersCheck(support, gzChannelPage(), gzBandPlan(), 1, gz); };
    gz[32 + 1] = MHz(174.0001);  // TX frequency of channel 1: number 17
    EXPECT_EQ(check(), 17);
    gz[32 + 1] = MHz(174.0000);
    EXPECT_EQ(check(), 0);
}

}  // namespace
}  // namespace tavo::gz
