#pragma once
// The channel steps of the radio ranges: which frequencies (100-Hz units) lie on a range's
// raster, judged on the last digits of the frequency's decimal text.
#include <string_view>

namespace tavo::lowlevel {

enum class ChannelStep {
    None,                 // every frequency
    FiveKhz,              // ends in 00 or 50
    TwoPointFiveKhz,      // ends in 00, 25, 50 or 75
    TwelvePointFiveKhz,   // ends in 000, 125, 250, ... 875
    SixPointTwoFiveKhz,   // the 6.25-kHz raster, each half unit by its lower and upper digit
    FiveOrSixPointTwoFiveKhz,  // the 5-kHz raster or the 6.25-kHz one
    // The 5-kHz raster, or else the last three digits times 0.4, rounded, a multiple of 25:
    // the 6.25-kHz raster with its neighbours either side.
    FiveOrRoundedSixPointTwoFiveKhz,
};

// Whether the decimal text of a frequency ends on the step; a text with fewer digits than the
// step looks at ends on none but ChannelStep::None.
bool onChannelStep(ChannelStep step, std::string_view decimalText);

}  // namespace tavo::lowlevel
