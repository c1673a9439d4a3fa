#include "shell/all_channel_check.h"

#include "platform/using_format.h"
#include "shell/row_writer.h"
#include "shell/screen_place.h"

namespace tavo::shell {

namespace {

constexpr int kStepFailure = 200;

}  // namespace

AllChannelCheck decodeAllChannelCheck(int result, int channels) {
    if (result == 0) return {"OK", 0};
    if (result > kStepFailure) {
        const int n = result - kStepFailure;
        return {"Inc error", n <= channels ? n : n - channels};
    }
    return {"Range error", result <= channels ? result : result - channels};
}

AllChannelCheck checkAllChannels(Shell& shell, std::int16_t checkedRange, std::int16_t shownRange,
                                 std::span<const float> cellGrid) {
    platform::Console& screen = shell.pc.screen();
    const platform::CursorState entry = screen.cursor();

    std::int16_t layoutCode = shell.series.checkLayout;
    std::int16_t rangeAndResult = checkedRange;
    std::int16_t pageCode = 1;
    shell.lowLevel.paintChannelPage(layoutCode, rangeAndResult, cellGrid, pageCode);
    const AllChannelCheck outcome = decodeAllChannelCheck(rangeAndResult, shell.series.channelCount);

    screen.setCursorVisible(false);
    RowWriter status(screen, 23, 54);
    if (outcome.status == "OK") {
        status.print(platform::formatUsing("All Chans. in  Range #   ", {double(shownRange)}));
    } else {
        screen.color(31, 0);
        if (outcome.status == "Inc error")
            status.print(platform::formatUsing("Chan  ## bad increment     ", {double(outcome.channel)}));
        else
            status.print(platform::formatUsing("Chan ## Out of Range #     ", {double(outcome.channel), double(shownRange)}));
        screen.color(7, 0);
    }
    showBlockCursorAt(screen, entry.row, entry.column);
    return outcome;
}

}  // namespace tavo::shell
