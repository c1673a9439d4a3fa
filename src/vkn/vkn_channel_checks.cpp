// The channel checks: one channel's frequencies against the limits and channel step of the
// radio range, or the whole table through the painter with the outcome on the status line.
#include "vkn/vkn_channel_checks.h"

#include "shell/all_channel_check.h"
#include "shell/screen_place.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {

std::optional<shell::BandLimits> channelLimits(std::int16_t radioRange) {
    switch (radioRange) {
    case 1:
    case 2: return shell::BandLimits{1280000, 1839950};
    case 3: return shell::BandLimits{4034000, 5120000};
    default: return std::nullopt;
    }
}

shell::ChannelStep channelStep(std::int16_t radioRange) {
    switch (radioRange) {
    case 1: return shell::ChannelStep::FiveKhz;
    case 2: return shell::ChannelStep::FiveOrSixPointTwoFiveKhz;
    default: return shell::ChannelStep::TwelvePointFiveKhz;
    }
}

std::int16_t rangeForTables(std::int16_t radioRange) { return radioRange >= 1 && radioRange <= 3 ? radioRange : 1; }

bool inExtendedZone(std::int16_t radioRange, float f) {
    switch (radioRange) {
    case 1:
    case 2: return (f >= 1280000 && f < 1480000) || (f > 1740000 && f < 1839950);
    case 3: return (f >= 4034000 && f < 4500000) || (f > 4820000 && f < 5631875);
    default: return false;
    }
}

void VknProgram::checkChannelRange(std::int16_t cell) {
    platform::Console& screen = pc.screen();
    const platform::CursorState entry = screen.cursor();
    const std::int16_t range = rangeForTables(RadioOptions.RR);
    if (cell == 0) {
        ChannelCheckStatus = shell::checkAllChannels(*this, range, RadioOptions.RR, CellGrid).status;
    } else {
        // Only a receive-frequency cell names a channel; any other cell has nothing to check.
        const bool receiveCell = cell > column::RxFrequency * kChannels && cell <= column::RxTone * kChannels;
        const auto frequency = [&](int at) { return receiveCell ? CellGrid[static_cast<std::size_t>(at)] : 0.0f; };
        ChannelCheckStatus = shell::channelFit(channelLimits(range), channelStep(range),
                                               frequency(cell), frequency(cell + 2 * kChannels));
    }
    shell::showBlockCursorAt(screen, entry.row, entry.column);
}

}  // namespace tavo::vkn
