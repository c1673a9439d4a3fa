/*
 * Answers the questions of the channel checks and of the write about one radio range. Each query
 * finds the range's entry through rangePlan; without an entry the answer is nothing, false or 0,
 * except that inExtendedZone still looks in the zones of every range.
 */
#include "shell/band_plan.h"

#include <algorithm>

namespace tavo::shell {

namespace {

bool inAny(std::span<const FrequencyZone> zones, float frequency) {
    return std::any_of(zones.begin(), zones.end(), [frequency](const FrequencyZone& zone) { return zone.contains(frequency); });
}

}  // namespace

bool FrequencyZone::contains(float f) const {
    // The ends become floats to match the frequency. Whole numbers up to 16,777,216 convert
    // exactly, so an end such as 4,700,000 (470 MHz) is compared without rounding.
    const float low = static_cast<float>(from), high = static_cast<float>(to);
    return (fromEnd == ZoneEnd::Included ? f >= low : f > low) && (toEnd == ZoneEnd::Included ? f <= high : f < high);
}

const RadioRangePlan* BandPlan::rangePlan(std::int16_t range) const {
    // The first entry with the number wins, and the pointer returned leads into the plan's own
    // array, so it is valid as long as that array is.
    const auto found = std::find_if(ranges.begin(), ranges.end(), [range](const RadioRangePlan& r) { return r.range == range; });
    return found == ranges.end() ? nullptr : &*found;
}

std::optional<BandCheck> BandPlan::oneChannelCheck(std::int16_t range) const {
    const RadioRangePlan* plan = rangePlan(range);
    return plan ? std::optional<BandCheck>(plan->oneChannelCheck()) : std::nullopt;
}

std::optional<BandCheck> BandPlan::allChannelCheck(std::int16_t range) const {
    const RadioRangePlan* plan = rangePlan(range);
    return plan ? std::optional<BandCheck>(plan->allChannelCheck()) : std::nullopt;
}

bool BandPlan::inExtendedZone(std::int16_t range, float frequency) const {
    const RadioRangePlan* plan = rangePlan(range);
    return (plan && inAny(plan->extendedZones, frequency)) || inAny(zonesOfEveryRange, frequency);
}

bool BandPlan::warnsAtBandEdge(std::int16_t range) const {
    const RadioRangePlan* plan = rangePlan(range);
    return plan && plan->warnsAtBandEdge;
}

bool BandPlan::inBandEdgeWindow(std::int16_t range, float frequency) const {
    const RadioRangePlan* plan = rangePlan(range);
    if (!plan || !plan->warnsAtBandEdge) return false;
    // Zones of its own replace the extended zones and are not added to them; zonesOfEveryRange
    // then no longer counts for the window either.
    return plan->bandEdgeZones.empty() ? inExtendedZone(range, frequency) : inAny(plan->bandEdgeZones, frequency);
}

int BandPlan::lowPowerSpread(std::int16_t range) const {
    const RadioRangePlan* plan = rangePlan(range);
    // A range without an entry gets the same 0 as one whose spread the write does not look at.
    return plan ? plan->lowPowerSpread : 0;
}

}  // namespace tavo::shell
