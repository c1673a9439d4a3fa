// The GZ radio ranges. Range 1's one-channel check takes the neighbours of the 6.25-kHz
// raster, its all-channel check does not. The radios take receive frequencies of 134.0000 to
// below 148.0000 MHz in either range, so a channel there is packed even when its check fails.
// A write in range 1 warns of the frequencies outside the band the radios are specified for:
// 134 to below 150 MHz, and above 162 up to below 174 MHz.
#include "gz/gz_band_plan.h"

namespace tavo::gz {

namespace {

// The plan's vocabulary: limits, zones, steps and ranges.
using namespace shell;

constexpr FrequencyLimits kVhf{1'340'000, 1'740'000};
constexpr FrequencyLimits kUhf{3'100'000, 5'120'000};

constexpr FrequencyZone kLowVhfZone[] = {{kVhf.lowest, ZoneEnd::Included, 1'480'000, ZoneEnd::Excluded}};
constexpr FrequencyZone kVhfBandEdges[] = {{kVhf.lowest, ZoneEnd::Included, 1'500'000, ZoneEnd::Excluded},
                                           {1'620'000, ZoneEnd::Excluded, kVhf.highest, ZoneEnd::Excluded}};

constexpr RadioRangePlan kRanges[] = {
    {.range = 1, .limits = kVhf, .step = ChannelStep::FiveOrRoundedSixPointTwoFiveKhz,
     .allChannelStep = ChannelStep::FiveOrSixPointTwoFiveKhz, .warnsAtBandEdge = true, .bandEdgeZones = kVhfBandEdges},
    {.range = 2, .limits = kUhf, .step = ChannelStep::TwelvePointFiveKhz},
};

}  // namespace

const shell::BandPlan& gzBandPlan() {
    static const shell::BandPlan plan{.ranges = kRanges, .zonesOfEveryRange = kLowVhfZone};
    return plan;
}

}  // namespace tavo::gz
