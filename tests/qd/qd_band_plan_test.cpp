// The QD band plan: the zones at the band edges, which of them the write warns about, and the
// low-power spread of each range. The limits and steps are the channel checks' tests.
#include "qd/qd_band_plan.h"

#include <gtest/gtest.h>

#include "support/zone_cases.h"

namespace tavo::qd {
namespace {

TEST(QdBandPlan, ExtendedZonesAndTheBandEdgeWindowByRange) {
    support::expectZones(qdBandPlan(), {
        {1, 1'280'000, true, true},   {1, 1'479'999, true, true},  {1, 1'480'000, false, false},
        {2, 1'740'000, false, false}, {2, 1'740'001, true, true},  {2, 1'839'950, true, true},
        {2, 1'839'951, false, false}, {3, 279'999, false, false},  {3, 299'999, true, true},
        {3, 500'000, false, false},   {3, 880'000, true, true},    {4, 300'000, false, false},
        {4, 540'000, false, false},   {4, 540'001, true, true},    {4, 880'000, true, true},
        // Range 5 keeps failing receive words in its zones, which start below its limits, and
        // warns of none.
        {5, 3'000'000, true, false},  {5, 4'000'000, false, false}, {5, 5'200'001, true, false},
        {5, 5'631'875, true, false},  {5, 5'631'876, false, false},
        {6, 3'500'000, false, false}, {0, 1'300'000, false, false}, {7, 1'300'000, false, false},
    });
}

TEST(QdBandPlan, LowPowerSpreadOfRanges1And5Only) {
    const std::pair<std::int16_t, int> cases[] = {{1, 20'000}, {2, 0}, {3, 0}, {4, 0}, {5, 260'000}, {6, 0}, {0, 0}};
    for (const auto& [range, spread] : cases) EXPECT_EQ(qdBandPlan().lowPowerSpread(range), spread) << range;
}

}  // namespace
}  // namespace tavo::qd
