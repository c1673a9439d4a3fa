#pragma once
// Whether a frequency (100-Hz units) is one a radio range can take: inside its band limits
// and on its channel step. The step is judged on the last digits of the frequency's decimal
// text, as the one-channel checks of the programs judge it.
#include <optional>
#include <string>

#include "shell/band_plan.h"

namespace tavo::shell {

bool onChannelStep(ChannelStep step, float frequency);

enum class FrequencyFit { Fits, OutOfRange, OffStep };

// 0, a frequency not programmed, always fits; without a band every other frequency is out of
// range.
FrequencyFit frequencyFit(const std::optional<BandCheck>& band, float frequency);

// A channel's outcome as the checks of a table shown whole name it: "OK", "Range error" or
// "Inc error"; the receive frequency is judged first, the transmit frequency only when it
// fits.
std::string channelFit(const std::optional<BandCheck>& band, float receive, float transmit);

}  // namespace tavo::shell
