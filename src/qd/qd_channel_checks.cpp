// The channel checks: one frequency against the limits and channel step of the radio range,
// or the whole table at once with the outcome on the status line.
#include "qd/qd_channel_checks.h"

#include <optional>

#include "platform/using_format.h"
#include "qd/qd_program.h"
#include "shell/frequency_check.h"

namespace tavo::qd {

namespace {

std::optional<shell::BandLimits> bandLimits(std::int16_t radioRange) {
    switch (radioRange) {
    case 1:
    case 2: return shell::BandLimits{1280000, 1839950};
    case 3:
    case 4: return shell::BandLimits{280000, 880000};
    case 5: return shell::BandLimits{3100000, 5631875};
    case 6: return shell::BandLimits{3100000, 4000000};
    default: return std::nullopt;
    }
}

shell::ChannelStep channelStep(std::int16_t radioRange) {
    switch (radioRange) {
    case 1: return shell::ChannelStep::FiveKhz;
    case 2: return shell::ChannelStep::FiveOrSixPointTwoFiveKhz;
    case 3:
    case 4: return shell::ChannelStep::TwoPointFiveKhz;
    default: return shell::ChannelStep::SixPointTwoFiveKhz;
    }
}

constexpr int kMessageRow = 24, kMessageColumn = 54;

}  // namespace

std::string frequencyCheckStatus(std::int16_t radioRange, float frequency) {
    switch (shell::frequencyFit(bandLimits(radioRange), channelStep(radioRange), frequency)) {
    case shell::FrequencyFit::Fits: return "OK";
    case shell::FrequencyFit::OutOfRange: return "Range Error";
    case shell::FrequencyFit::OffStep: return "Inc error";
    }
    return "OK";
}

int channelOfCheckedFrequency(int n) { return 20 * ((n - 1) / 40) + (n - 1) % 20 + 1; }

void QdProgram::checkChannelRange(std::int16_t cell) {
    if (cell != 0) {
        const bool known = cell > 0 && cell <= series.lastCell();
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
