#include "shell/frequency_check.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "shell/number_format.h"

namespace tavo::shell {

namespace {

bool endsWithOneOf(const std::string& text, std::initializer_list<std::string_view> endings) {
    return std::any_of(endings.begin(), endings.end(),
                       [&](std::string_view ending) { return text.ends_with(ending); });
}

bool onFiveKhzStep(const std::string& text) { return endsWithOneOf(text, {"00", "50"}); }

bool onRoundedSixPointTwoFiveKhzStep(const std::string& text) {
    if (text.size() < 3) return false;
    const std::string lastThree = text.substr(text.size() - 3);
    if (lastThree.find_first_not_of("0123456789") != std::string::npos) return false;
    const long t = std::stol(lastThree);
    return std::lround(static_cast<double>(t) * 4.0 / 10.0) % 25 == 0;
}

}  // namespace

bool onChannelStep(ChannelStep step, float frequency) {
    const std::string text = numberToText(frequency);
    switch (step) {
    case ChannelStep::None: return true;
    case ChannelStep::FiveKhz: return onFiveKhzStep(text);
    case ChannelStep::TwoPointFiveKhz: return endsWithOneOf(text, {"00", "25", "50", "75"});
    case ChannelStep::TwelvePointFiveKhz:
        return endsWithOneOf(text, {"000", "125", "250", "375", "500", "625", "750", "875"});
    case ChannelStep::SixPointTwoFiveKhz:
        return endsWithOneOf(text, {"000", "062", "063", "125", "187", "188", "250", "312", "313", "375", "437", "438",
                                    "500", "562", "563", "625", "687", "688", "750", "812", "813", "875", "937", "938"});
    case ChannelStep::FiveOrSixPointTwoFiveKhz: return onFiveKhzStep(text) || onRoundedSixPointTwoFiveKhzStep(text);
    }
    return false;
}

FrequencyFit frequencyFit(const std::optional<BandLimits>& limits, ChannelStep step, float frequency) {
    if (frequency == 0) return FrequencyFit::Fits;
    if (!limits || frequency < limits->lowest || frequency > limits->highest) return FrequencyFit::OutOfRange;
    return onChannelStep(step, frequency) ? FrequencyFit::Fits : FrequencyFit::OffStep;
}

std::string channelFit(const std::optional<BandLimits>& limits, ChannelStep step, float receive, float transmit) {
    for (float frequency : {receive, transmit}) {
        switch (frequencyFit(limits, step, frequency)) {
        case FrequencyFit::Fits: continue;
        case FrequencyFit::OutOfRange: return "Range error";
        case FrequencyFit::OffStep: return "Inc error";
        }
    }
    return "OK";
}

}  // namespace tavo::shell
