// The channel checks: one channel's frequencies against the limits and channel step of the
// radio range, or the whole table through the painter with the outcome on the status line.
#include "gz/gz_channel_checks.h"

#include "gz/gz_program.h"
#include "shell/all_channel_check.h"
#include "shell/screen_place.h"

namespace tavo::gz {

std::optional<shell::BandLimits> channelLimits(std::int16_t radioRange) {
    switch (radioRange) {
    case 1: return shell::BandLimits{1340000, 1740000};
    case 2: return shell::BandLimits{3100000, 5120000};
    default: return std::nullopt;
    }
}

shell::ChannelStep channelStep(std::int16_t radioRange) {
    return radioRange == 2 ? shell::ChannelStep::TwelvePointFiveKhz : shell::ChannelStep::FiveOrSixPointTwoFiveKhz;
}

bool inExtendedZone(float f) { return f >= 1340000 && f < 1480000; }

void GzProgram::checkChannelRange(std::int16_t& channel) {
    platform::Console& screen = pc.screen();
    const platform::CursorState entry = screen.cursor();
    if (channel == 0) {
        const shell::AllChannelCheck outcome = shell::checkAllChannels(*this, RadioOptions.RR, RadioOptions.RR, CellGrid);
        ChannelCheckStatus = outcome.status;
        channel = static_cast<std::int16_t>(outcome.channel);
    } else {
        // A number that names no channel has nothing to check.
        const bool named = channel >= 1 && channel <= kChannels;
        const auto frequency = [&](int gridColumn) {
            return named ? CellGrid[static_cast<std::size_t>(gridColumn * kChannels + channel)] : 0.0f;
        };
        ChannelCheckStatus = shell::channelFit(channelLimits(RadioOptions.RR), channelStep(RadioOptions.RR),
                                               frequency(column::RxFrequency), frequency(column::TxFrequency));
    }
    shell::showBlockCursorAt(screen, entry.row, entry.column);
}

}  // namespace tavo::gz
