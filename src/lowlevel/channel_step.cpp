/*
 * Judges whether a frequency lies on a channel step from the ending of its decimal text. The fixed
 * rasters compare endings, so leading zeros count and a short text fails; only the rounded test
 * turns digits into a number. The combined steps accept a text that passes either raster.
 */
#include "lowlevel/channel_step.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace tavo::lowlevel {

namespace {

bool endsWithOneOf(std::string_view text, std::initializer_list<std::string_view> endings) {
    return std::any_of(endings.begin(), endings.end(),
                       [&](std::string_view ending) { return text.ends_with(ending); });
}

bool onFiveKhz(std::string_view text) { return endsWithOneOf(text, {"00", "50"}); }

bool onSixPointTwoFiveKhz(std::string_view text) {
    // An odd multiple of 62.5 units falls between two whole ones, so 187.5 is listed as both 187
    // and 188.
    return endsWithOneOf(text, {"000", "062", "063", "125", "187", "188", "250", "312", "313", "375", "437", "438",
                                "500", "562", "563", "625", "687", "688", "750", "812", "813", "875", "937", "938"});
}

// Takes in neighbours: 124 and 126 give 49.6 and 50.4, both rounded to 50, while 123 gives 49 and
// fails.
bool onRoundedSixPointTwoFiveKhz(std::string_view text) {
    if (text.size() < 3) return false;
    const std::string_view lastThree = text.substr(text.size() - 3);
    // Keeps std::stol from throwing or accepting a sign.
    if (lastThree.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const long t = std::stol(std::string(lastThree));
    return std::lround(static_cast<double>(t) * 4.0 / 10.0) % 25 == 0;
}

}  // namespace

bool onChannelStep(ChannelStep step, std::string_view text) {
    switch (step) {
    case ChannelStep::None: return true;
    case ChannelStep::FiveKhz: return onFiveKhz(text);
    case ChannelStep::TwoPointFiveKhz: return endsWithOneOf(text, {"00", "25", "50", "75"});
    case ChannelStep::TwelvePointFiveKhz:
        return endsWithOneOf(text, {"000", "125", "250", "375", "500", "625", "750", "875"});
    case ChannelStep::SixPointTwoFiveKhz: return onSixPointTwoFiveKhz(text);
    case ChannelStep::FiveOrSixPointTwoFiveKhz: return onFiveKhz(text) || onSixPointTwoFiveKhz(text);
    case ChannelStep::FiveOrRoundedSixPointTwoFiveKhz: return onFiveKhz(text) || onRoundedSixPointTwoFiveKhz(text);
    }
    return false;
}

}  // namespace tavo::lowlevel
