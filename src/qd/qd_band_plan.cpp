// The QD radio ranges. Ranges 1 and 2 (VHF) and 3 and 4 (low band) share their limits and
// differ in step and zones; range 6 is the lower part of range 5 for the one-channel check,
// while the all-channel check admits all of range 5 there and tests no step. Range 2's
// one-channel check takes the neighbours of the 6.25-kHz raster; its all-channel check does
// not.
#include "qd/qd_band_plan.h"

namespace tavo::qd {

namespace {

// The plan's vocabulary: limits, zones, steps and ranges.
using namespace shell;

constexpr FrequencyLimits kVhf{1'280'000, 1'839'950};
constexpr FrequencyLimits kLowBand{280'000, 880'000};
constexpr FrequencyLimits kUhf{3'100'000, 5'631'875};
constexpr FrequencyLimits kRange6OneChannel{3'100'000, 4'000'000};

// The band edges beyond the radios' advertised band: in VHF up to 148.0000 and above 174.0000
// MHz, in range 3 up to 30.0000 and above 50.0000 MHz, in range 4 above 54.0000 MHz, in range 5
// from 300.0000 up to 400.0000 and above 520.0000 MHz. Range 5 warns of none of them.
constexpr FrequencyZone kVhfZones[] = {{kVhf.lowest, ZoneEnd::Included, 1'480'000, ZoneEnd::Excluded},
                                       {1'740'000, ZoneEnd::Excluded, kVhf.highest, ZoneEnd::Included}};
constexpr FrequencyZone kRange3Zones[] = {{kLowBand.lowest, ZoneEnd::Included, 300'000, ZoneEnd::Excluded},
                                          {500'000, ZoneEnd::Excluded, kLowBand.highest, ZoneEnd::Included}};
constexpr FrequencyZone kRange4Zones[] = {{540'000, ZoneEnd::Excluded, kLowBand.highest, ZoneEnd::Included}};
// Its lower zone starts below the range's limits, so a receive frequency there that fails its
// check is still programmed.
constexpr FrequencyZone kRange5Zones[] = {{3'000'000, ZoneEnd::Included, 4'000'000, ZoneEnd::Excluded},
                                          {5'200'000, ZoneEnd::Excluded, kUhf.highest, ZoneEnd::Included}};

constexpr RadioRangePlan kRanges[] = {
    {.range = 1, .limits = kVhf, .step = ChannelStep::FiveKhz, .extendedZones = kVhfZones,
     .warnsAtBandEdge = true, .lowPowerSpread = 20'000},
    {.range = 2, .limits = kVhf, .step = ChannelStep::FiveOrRoundedSixPointTwoFiveKhz,
     .allChannelStep = ChannelStep::FiveOrSixPointTwoFiveKhz, .extendedZones = kVhfZones, .warnsAtBandEdge = true},
    {.range = 3, .limits = kLowBand, .step = ChannelStep::TwoPointFiveKhz, .extendedZones = kRange3Zones,
     .warnsAtBandEdge = true},
    {.range = 4, .limits = kLowBand, .step = ChannelStep::TwoPointFiveKhz, .extendedZones = kRange4Zones,
     .warnsAtBandEdge = true},
    {.range = 5, .limits = kUhf, .step = ChannelStep::SixPointTwoFiveKhz, .extendedZones = kRange5Zones,
     .lowPowerSpread = 260'000},
    {.range = 6, .limits = kRange6OneChannel, .step = ChannelStep::SixPointTwoFiveKhz, .allChannelLimits = kUhf,
     .allChannelStep = ChannelStep::None},
};

}  // namespace

const shell::BandPlan& qdBandPlan() {
    static const shell::BandPlan plan{.ranges = kRanges};
    return plan;
}

}  // namespace tavo::qd
