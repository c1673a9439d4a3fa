#pragma once
// A series' band plan: for each radio range the frequencies its channel checks admit and the
// channel step they require, the zones outside the radios' advertised band that a failing
// receive frequency may still be programmed in, and what a write warns about. The channel
// checks, the packer, the write's pages and the painter's check all read it, so that a band
// edge is written once, in the series' own plan.
#include <cstdint>
#include <optional>
#include <span>

#include "lowlevel/channel_page.h"

namespace tavo::shell {

using lowlevel::BandCheck;
using lowlevel::ChannelStep;
using lowlevel::FrequencyLimits;

enum class ZoneEnd { Included, Excluded };

// Frequencies (100-Hz units) from `from` to `to`, each end admitted or not.
struct FrequencyZone {
    std::uint32_t from = 0;
    ZoneEnd fromEnd = ZoneEnd::Included;
    std::uint32_t to = 0;
    ZoneEnd toEnd = ZoneEnd::Included;

    bool contains(float frequency) const;
};

struct RadioRangePlan {
    std::int16_t range = 0;
    // The one-channel check, which the packer runs on every frequency.
    FrequencyLimits limits{};
    ChannelStep step = ChannelStep::None;
    // The all-channel check of the status line, where it admits other frequencies than the
    // one-channel check, or judges the step by another rule.
    std::optional<FrequencyLimits> allChannelLimits{};
    std::optional<ChannelStep> allChannelStep{};
    std::span<const FrequencyZone> extendedZones{};
    // A frequency in the band-edge window brings the band-edge warning before a write, which
    // names every frequency in the window: the extended zones, or the zones of its own where
    // the window is another.
    bool warnsAtBandEdge = false;
    std::span<const FrequencyZone> bandEdgeZones{};
    // The widest spread (100-Hz units) of the low-power transmit frequencies that a write takes
    // without asking; 0 where the write does not look.
    int lowPowerSpread = 0;

    BandCheck oneChannelCheck() const { return {limits, step}; }
    BandCheck allChannelCheck() const { return {allChannelLimits.value_or(limits), allChannelStep.value_or(step)}; }
};

struct BandPlan {
    std::span<const RadioRangePlan> ranges{};
    // Zones of every radio range, one the radios do not have included.
    std::span<const FrequencyZone> zonesOfEveryRange{};

    // Null for a range the radios do not have.
    const RadioRangePlan* rangePlan(std::int16_t range) const;
    // None for a range the radios do not have: every programmed frequency fails there.
    std::optional<BandCheck> oneChannelCheck(std::int16_t range) const;
    std::optional<BandCheck> allChannelCheck(std::int16_t range) const;
    bool inExtendedZone(std::int16_t range, float frequency) const;
    bool warnsAtBandEdge(std::int16_t range) const;
    // A frequency that the band-edge warning names: in the band-edge window of a range that
    // warns.
    bool inBandEdgeWindow(std::int16_t range, float frequency) const;
    int lowPowerSpread(std::int16_t range) const;
};

}  // namespace tavo::shell
