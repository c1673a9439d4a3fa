// The channel checks: one channel's frequencies against the limits and channel step of the
// radio range, or the whole table through the painter with the outcome on the status line.
#include "gz/gz_band_plan.h"
#include "gz/gz_channel_page.h"
#include "gz/gz_program.h"
#include "shell/all_channel_check.h"
#include "shell/frequency_check.h"
#include "shell/screen_place.h"

namespace tavo::gz {

void GzProgram::checkChannelRange(std::int16_t& channel) {
    platform::Console& screen = pc.screen();
    const platform::CursorState entry = screen.cursor();
    if (channel == 0) {
        const shell::AllChannelCheck outcome =
            shell::checkAllChannels(*this, gzChannelPage(), gzBandPlan(), RadioOptions.RR, RadioOptions.RR,
                                    CellGrid.cells());
        ChannelCheckStatus = outcome.status;
        channel = static_cast<std::int16_t>(outcome.channel);
    } else {
        // A number that names no channel has nothing to check.
        const bool named = channel >= 1 && channel <= kChannels;
        const auto frequency = [&](int gridColumn) {
            return named ? CellGrid.at(gridColumn, channel) : 0.0f;
        };
        ChannelCheckStatus = shell::channelFit(gzBandPlan().oneChannelCheck(RadioOptions.RR),
                                               frequency(column::RxFrequency), frequency(column::TxFrequency));
    }
    shell::showBlockCursorAt(screen, entry.row, entry.column);
}

}  // namespace tavo::gz
