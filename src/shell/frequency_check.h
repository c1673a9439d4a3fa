#pragma once
// Whether a frequency (100-Hz units) is one a radio range can take: inside its band limits
// and on its channel step. The step is judged on the last digits of the frequency's decimal
// text, as the one-channel checks of the programs judge it.
#include <optional>
#include <string>

namespace tavo::shell {

enum class ChannelStep {
    None,                 // every frequency inside the limits
    FiveKhz,              // ends in 00 or 50
    TwoPointFiveKhz,      // ends in 00, 25, 50 or 75
    TwelvePointFiveKhz,   // ends in 000, 125, 250, ... 875
    SixPointTwoFiveKhz,   // the 6.25-kHz raster, each half unit by its lower and upper digit
    // The 5-kHz raster, or else the last three digits times 0.4, rounded, a multiple of 25:
    // the 6.25-kHz raster with its neighbours either side.
    FiveOrSixPointTwoFiveKhz,
};

bool onChannelStep(ChannelStep step, float frequency);

struct BandLimits {
    float lowest, highest;  // both admitted
};

enum class FrequencyFit { Fits, OutOfRange, OffStep };

// 0, a frequency not programmed, always fits; without limits every other frequency is out of
// range.
FrequencyFit frequencyFit(const std::optional<BandLimits>& limits, ChannelStep step, float frequency);

// A channel's outcome as the whole-table series name it: "OK", "Range error" or "Inc error";
// the receive frequency is judged first, the transmit frequency only when it fits.
std::string channelFit(const std::optional<BandLimits>& limits, ChannelStep step, float receive, float transmit);

}  // namespace tavo::shell
