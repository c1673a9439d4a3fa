#pragma once
// The one-channel check's limits and channel step of a radio range.
#include <cstdint>
#include <optional>

#include "shell/frequency_check.h"

namespace tavo::gz {

// Range 1 134.0000 to 174.0000 MHz, range 2 310.0000 to 512.0000 MHz; no limits for a range
// the radios do not have, so that every programmed frequency fails there.
std::optional<shell::BandLimits> channelLimits(std::int16_t radioRange);
// Range 2 12.5 kHz; any other the 5-kHz raster or the rounded 6.25-kHz one.
shell::ChannelStep channelStep(std::int16_t radioRange);
// Receive frequencies of 134.0000 to below 148.0000 MHz, which the radios take in either
// range: a channel there is packed even when its check fails.
bool inExtendedZone(float receiveFrequency);

}  // namespace tavo::gz
