// The channel checks: one channel's frequencies against the limits and channel step of the
// radio range, or the whole table through the painter with the outcome on the status line.
#include "vkn/vkn_channel_checks.h"

#include "shell/all_channel_check.h"
#include "shell/frequency_check.h"
#include "shell/screen_place.h"
#include "vkn/vkn_band_plan.h"
#include "vkn/vkn_channel_page.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {

std::int16_t rangeForTables(std::int16_t radioRange) { return radioRange >= 1 && radioRange <= 3 ? radioRange : 1; }

void VknProgram::checkChannelRange(std::int16_t cell) {
    platform::Console& screen = pc.screen();
    const platform::CursorState entry = screen.cursor();
    const std::int16_t range = rangeForTables(RadioOptions.RR);
    if (cell == 0) {
        ChannelCheckStatus =
            shell::checkAllChannels(*this, vknChannelPage(), vknBandPlan(), range, RadioOptions.RR, CellGrid.cells())
                .status;
    } else {
        // Only a receive-frequency cell names a channel; any other cell has nothing to check.
        const bool receiveCell = CellGrid.columnOfCell(cell) == column::RxFrequency;
        const auto frequency = [&](int gridColumn) {
            return receiveCell ? CellGrid.at(gridColumn, CellGrid.channelOfCell(cell)) : 0.0f;
        };
        ChannelCheckStatus = shell::channelFit(vknBandPlan().oneChannelCheck(range), frequency(column::RxFrequency),
                                               frequency(column::TxFrequency));
    }
    shell::showBlockCursorAt(screen, entry.row, entry.column);
}

}  // namespace tavo::vkn
