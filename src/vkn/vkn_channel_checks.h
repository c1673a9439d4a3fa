#pragma once
// The one-channel check's limits and channel step of a radio range.
#include <cstdint>
#include <optional>

#include "shell/frequency_check.h"

namespace tavo::vkn {

// Ranges 1 and 2 128.0000 to 183.9950 MHz, range 3 403.4000 to 512.0000 MHz; no limits for a
// range the radios do not have, so that every programmed frequency fails there.
std::optional<shell::BandLimits> channelLimits(std::int16_t radioRange);
// Range 1 5 kHz, range 2 5 or 6.25 kHz, range 3 12.5 kHz.
shell::ChannelStep channelStep(std::int16_t radioRange);
// The range whose limits, channel step and formulas apply: a range the radios do not have
// (an imported file may bring one) counts as range 1, as an image with an unknown range code
// unpacks as range 1.
std::int16_t rangeForTables(std::int16_t radioRange);
// The parts of a range outside the models' advertised band that they may still be programmed
// with: ranges 1 and 2 128.0000 to below 148.0000 MHz and above 174.0000 to below 183.9950 MHz,
// range 3 403.4000 to below 450.0000 MHz and above 482.0000 to below 563.1875 MHz.
bool inExtendedZone(std::int16_t radioRange, float frequency);

}  // namespace tavo::vkn
