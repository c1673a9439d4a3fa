// The VKN radio ranges. Ranges 1 and 2 (VHF) share their limits and zones and differ in step;
// range 2's one-channel check takes the neighbours of the 6.25-kHz raster, its all-channel
// check does not. Range 3's one-channel check stops at 512.0000 MHz, its all-channel check at
// 563.1875 MHz, where its upper zone ends.
#include "vkn/vkn_band_plan.h"

namespace tavo::vkn {

namespace {

// The plan's vocabulary: limits, zones, steps and ranges.
using namespace shell;

constexpr FrequencyLimits kVhf{1'280'000, 1'839'950};
constexpr FrequencyLimits kUhfOneChannel{4'034'000, 5'120'000};
constexpr FrequencyLimits kUhfAllChannels{kUhfOneChannel.lowest, 5'631'875};

// The band edges beyond the models' advertised band that they may still be programmed with:
// in VHF up to 148.0000 and above 174.0000 MHz, in UHF up to 450.0000 and above 482.0000 MHz,
// each short of the top of the limits that it ends at.
constexpr FrequencyZone kVhfZones[] = {{kVhf.lowest, ZoneEnd::Included, 1'480'000, ZoneEnd::Excluded},
                                       {1'740'000, ZoneEnd::Excluded, kVhf.highest, ZoneEnd::Excluded}};
constexpr FrequencyZone kUhfZones[] = {{kUhfAllChannels.lowest, ZoneEnd::Included, 4'500'000, ZoneEnd::Excluded},
                                       {4'820'000, ZoneEnd::Excluded, kUhfAllChannels.highest, ZoneEnd::Excluded}};

constexpr RadioRangePlan kRanges[] = {
    {.range = 1, .limits = kVhf, .step = ChannelStep::FiveKhz, .extendedZones = kVhfZones, .warnsAtBandEdge = true},
    {.range = 2, .limits = kVhf, .step = ChannelStep::FiveOrRoundedSixPointTwoFiveKhz,
     .allChannelStep = ChannelStep::FiveOrSixPointTwoFiveKhz, .extendedZones = kVhfZones, .warnsAtBandEdge = true},
    {.range = 3, .limits = kUhfOneChannel, .step = ChannelStep::TwelvePointFiveKhz, .allChannelLimits = kUhfAllChannels,
     .extendedZones = kUhfZones, .warnsAtBandEdge = true},
};

}  // namespace

const shell::BandPlan& vknBandPlan() {
    static const shell::BandPlan plan{.ranges = kRanges};
    return plan;
}

}  // namespace tavo::vkn
