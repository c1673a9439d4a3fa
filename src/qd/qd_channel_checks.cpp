// The channel checks: one frequency against the limits and channel step of the radio range,
// or the whole table at once with the outcome on the status line.
#include "qd/qd_channel_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/using_format.h"
#include "qd/qd_program.h"
#include "shell/number_format.h"

namespace tavo::qd {

namespace {

struct BandLimits {
    float lowest, highest;  // both accepted
};

std::optional<BandLimits> bandLimits(std::int16_t radioRange) {
    switch (radioRange) {
    case 1:
    case 2: return BandLimits{1280000, 1839950};
    case 3:
    case 4: return BandLimits{280000, 880000};
    case 5: return BandLimits{3100000, 5631875};
    case 6: return BandLimits{3100000, 4000000};
    default: return std::nullopt;
    }
}

bool endsWithOneOf(const std::string& text, std::initializer_list<std::string_view> endings) {
    return std::any_of(endings.begin(), endings.end(),
                       [&](std::string_view ending) { return text.ends_with(ending); });
}

bool onSixPointTwoFiveKhzStep(const std::string& text) {
    return endsWithOneOf(text, {"000", "062", "063", "125", "187", "188", "250", "312", "313", "375", "437", "438",
                                "500", "562", "563", "625", "687", "688", "750", "812", "813", "875", "937", "938"});
}

// Range 2 takes the 5-kHz raster and, besides it, every last three digits whose 0.4 kHz
// multiple rounds onto 25: the 6.25-kHz raster with its neighbours.
bool onRangeTwoStep(const std::string& text) {
    if (endsWithOneOf(text, {"00", "50"})) return true;
    if (text.size() < 3) return false;
    const std::string lastThree = text.substr(text.size() - 3);
    if (lastThree.find_first_not_of("0123456789") != std::string::npos) return false;
    const long t = std::stol(lastThree);
    return std::lround(static_cast<double>(t) * 4.0 / 10.0) % 25 == 0;
}

bool onStep(std::int16_t radioRange, float frequency) {
    const std::string text = shell::numberToText(frequency);
    switch (radioRange) {
    case 1: return endsWithOneOf(text, {"00", "50"});
    case 2: return onRangeTwoStep(text);
    case 3:
    case 4: return endsWithOneOf(text, {"00", "25", "50", "75"});
    default: return onSixPointTwoFiveKhzStep(text);
    }
}

constexpr int kMessageRow = 24, kMessageColumn = 54;

}  // namespace

std::string frequencyCheckStatus(std::int16_t radioRange, float frequency) {
    if (frequency == 0) return "OK";
    const std::optional<BandLimits> limits = bandLimits(radioRange);
    if (!limits || frequency < limits->lowest || frequency > limits->highest) return "Range Error";
    return onStep(radioRange, frequency) ? "OK" : "Inc error";
}

int channelOfCheckedFrequency(int n) { return 20 * ((n - 1) / 40) + (n - 1) % 20 + 1; }

void QdProgram::checkChannelRange(std::int16_t cell) {
    if (cell != 0) {
        const bool known = cell > 0 && cell <= LastCell;
        ChannelCheckStatus = ChecksOff == -1 || !known ? "OK" : frequencyCheckStatus(RadioOptions.RR, CellGrid[cell]);
        return;
    }

    platform::Console& screen = pc.screen();
    const platform::CursorState entry = screen.cursor();
    auto writeMessage = [&](const std::string& text, bool alarm) {
        screen.setCursorVisible(false);
        screen.locate(kMessageRow, kMessageColumn);
        if (alarm) screen.color(31, 0);
        screen.print(text);
        if (alarm) screen.color(7, 0);
    };

    int n = 0;
    if (ChecksOff != -1) {
        std::int16_t layoutCode = lowlevel::layout::QdCheck;
        std::int16_t rangeAndResult = RadioOptions.RR;
        std::int16_t pageCode = 0;
        lowLevel.paintChannelPage(layoutCode, rangeAndResult, CellGrid, pageCode);
        n = rangeAndResult;
    }
    const std::int16_t zl = RadioOptions.ZL;
    const bool zlProgrammed = zl == 255 || (zl >= 1 && zl <= kChannels && CellGrid[zl] != 0);
    if (ChecksOff != -1 && n == 0 && !zlProgrammed) {
        writeMessage(platform::formatUsing("ZL CHAN ## NOT PROGRAMMED  ", {double(zl)}), true);
    } else if (ChecksOff != -1 && n >= 1 && n <= 1000) {
        ChannelCheckStatus = "Range Error";
        writeMessage(platform::formatUsing("Chan(s) ## Out of Range #  ",
                                           {double(channelOfCheckedFrequency(n)), double(RadioOptions.RR)}),
                     true);
    } else if (ChecksOff != -1 && n > 1000) {
        ChannelCheckStatus = "Inc error";
        writeMessage(platform::formatUsing("Chan(s) ## bad increment   ", {double(channelOfCheckedFrequency(n - 1000))}),
                     true);
    } else {
        ChannelCheckStatus = "OK";
        writeMessage(platform::formatUsing("   All Chans. in  Range # ", {double(RadioOptions.RR)}), false);
    }
    screen.locate(entry.row, entry.column);
    screen.setCursorVisible(true);
}

}  // namespace tavo::qd
