// A band plan's answers on a plan of its own: the two checks of a range, zones with either
// kind of end, zones of every range, and a range the plan does not have.
#include "shell/band_plan.h"

#include <gtest/gtest.h>

#include "support/zone_cases.h"

namespace tavo::shell {
namespace {

constexpr FrequencyZone kLowEdge[] = {{1'000, ZoneEnd::Included, 1'100, ZoneEnd::Excluded}};
constexpr FrequencyZone kHighEdge[] = {{1'900, ZoneEnd::Excluded, 2'000, ZoneEnd::Included}};
constexpr FrequencyZone kEveryRange[] = {{500, ZoneEnd::Excluded, 600, ZoneEnd::Excluded}};
constexpr RadioRangePlan kRanges[] = {
    {.range = 1, .limits = {1'000, 2'000}, .step = ChannelStep::FiveKhz, .extendedZones = kLowEdge,
     .warnsAtBandEdge = true, .lowPowerSpread = 300},
    {.range = 2, .limits = {1'000, 1'500}, .step = ChannelStep::FiveKhz, .allChannelLimits = FrequencyLimits{1'000, 2'000},
     .allChannelStep = ChannelStep::None, .extendedZones = kHighEdge},
};
constexpr BandPlan kPlan{.ranges = kRanges, .zonesOfEveryRange = kEveryRange};

TEST(BandPlan, TheAllChannelCheckDiffersOnlyWhereTheRangeSaysSo) {
    const BandCheck one = *kPlan.oneChannelCheck(1), all = *kPlan.allChannelCheck(1);
    EXPECT_EQ(all.limits.lowest, one.limits.lowest);
    EXPECT_EQ(all.limits.highest, 2'000u);
    EXPECT_EQ(all.step, ChannelStep::FiveKhz);
    EXPECT_EQ(kPlan.oneChannelCheck(2)->limits.highest, 1'500u);
    EXPECT_EQ(kPlan.allChannelCheck(2)->limits.highest, 2'000u);
    EXPECT_EQ(kPlan.oneChannelCheck(2)->step, ChannelStep::FiveKhz);
    EXPECT_EQ(kPlan.allChannelCheck(2)->step, ChannelStep::None);
    EXPECT_FALSE(kPlan.oneChannelCheck(3));
    EXPECT_FALSE(kPlan.allChannelCheck(0));
}

TEST(BandPlan, ZonesKeepTheKindOfTheirEnds) {
    support::expectZones(kPlan, {
        {1, 999.5f, false, false}, {1, 1'000, true, true},     {1, 1'099.5f, true, true}, {1, 1'100, false, false},
        {2, 1'900, false, false},  {2, 1'900.5f, true, false}, {2, 2'000, true, false},   {2, 2'000.5f, false, false},
        // The zone of every range, a range the plan does not have included; it warns where the
        // range warns.
        {3, 500, false, false},    {3, 550, true, false},      {2, 550, true, false},     {1, 550, true, true},
        {1, 600, false, false},
    });
}

TEST(BandPlan, ARangeThePlanDoesNotHaveNeitherWarnsNorLimitsTheSpread) {
    EXPECT_EQ(kPlan.lowPowerSpread(1), 300);
    EXPECT_EQ(kPlan.lowPowerSpread(2), 0);
    EXPECT_EQ(kPlan.lowPowerSpread(9), 0);
    EXPECT_TRUE(kPlan.warnsAtBandEdge(1));
    EXPECT_FALSE(kPlan.warnsAtBandEdge(2));
    EXPECT_FALSE(kPlan.warnsAtBandEdge(9));
    EXPECT_EQ(kPlan.rangePlan(9), nullptr);
}

}  // namespace
}  // namespace tavo::shell
