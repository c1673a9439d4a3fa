#pragma once
// Whether a frequency (100-Hz units) is one the radio can take in a radio range: inside the
// range's band limits and on its channel step.
#include <cstdint>
#include <string>

namespace tavo::qd {

// "OK", "Range Error" or "Inc error"; 0 (a channel not programmed) is always "OK".
std::string frequencyCheckStatus(std::int16_t radioRange, float frequency);

// The channel that frequency number n of the all-channel check belongs to: the check counts
// 40 frequencies a page, the 20 receive and then the 20 transmit frequencies.
int channelOfCheckedFrequency(int n);

}  // namespace tavo::qd
