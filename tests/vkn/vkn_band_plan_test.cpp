// The VKN band plan: the zones at the band edges, which the write warns about, and the
// painter's all-channel check with the plan and the page of the series.
#include "vkn/vkn_band_plan.h"

#include <gtest/gtest.h>

#include <vector>

#include "lowlevel/low_level_support.h"
#include "platform/test_machine.h"
#include "support/painter_check.h"
#include "support/zone_cases.h"
#include "vkn/vkn_channel_page.h"

namespace tavo::vkn {
namespace {

using support::MHz;

// Every zone of a range is in the band-edge window.
TEST(VknBandPlan, ExtendedZonesAreTheBandEdgeWindowByRange) {
    support::expectZones(vknBandPlan(), {
        {1, 1'279'999, false, false}, {1, 1'280'000, true, true}, {1, 1'479'999, true, true},
        {1, 1'480'000, false, false}, {2, 1'740'000, false, false}, {2, 1'740'001, true, true},
        {2, 1'839'949, true, true},   {2, 1'839'950, false, false}, {3, 4'033'999, false, false},
        {3, 4'034'000, true, true},   {3, 4'500'000, false, false}, {3, 4'820'000, false, false},
        {3, 4'820'001, true, true},   {3, 5'631'874, true, true},   {3, 5'631'875, false, false},
        {4, 1'300'000, false, false},
    });
}

TEST(VknBandPlan, ThePaintersCheckUsesTheAllChannelBandAndTheStepOffset) {
    platform::TestMachine machine;
    lowlevel::LowLevelSupport support{machine, 1300};
    std::vector<float> grid(101, 0.0f);
    grid[20 + 3] = MHz(450.0060);  // RX frequency of channel 3 in range 3: off the 12.5-kHz step
    EXPECT_EQ(support::paintersCheck(support, vknChannelPage(), vknBandPlan(), 3, grid), 203);
}

}  // namespace
}  // namespace tavo::vkn
