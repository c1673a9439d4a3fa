/*
 * Judges a frequency in two stages, band limits before channel step, and turns the first failure
 * of a receive and transmit pair into its text.
 */
#include "shell/frequency_check.h"

#include "shell/number_format.h"

namespace tavo::shell {

bool onChannelStep(ChannelStep step, float frequency) { return lowlevel::onChannelStep(step, numberToText(frequency)); }

FrequencyFit frequencyFit(const std::optional<BandCheck>& band, float frequency) {
    if (frequency == 0) return FrequencyFit::Fits;
    // Both limits count as inside the band. The missing band is tested first, so the limits are
    // read only when there is one.
    if (!band || frequency < static_cast<float>(band->limits.lowest) || frequency > static_cast<float>(band->limits.highest))
        return FrequencyFit::OutOfRange;
    return onChannelStep(band->step, frequency) ? FrequencyFit::Fits : FrequencyFit::OffStep;
}

std::string channelFit(const std::optional<BandCheck>& band, float receive, float transmit) {
    for (float frequency : {receive, transmit}) {
        switch (frequencyFit(band, frequency)) {
        case FrequencyFit::Fits: continue;
        case FrequencyFit::OutOfRange: return "Range error";
        case FrequencyFit::OffStep: return "Inc error";
        }
    }
    return "OK";
}

}  // namespace tavo::shell
