/*
 * Has the painter walk the page in its checking layout, then turns the one number it leaves in
 * result into a status and a channel, and prints these on the status line.
 */
#include "shell/all_channel_check.h"

#include "platform/using_format.h"
#include "shell/row_writer.h"
#include "shell/screen_place.h"

namespace tavo::shell {

AllChannelCheck decodeAllChannelCheck(int result, const ChannelPageShape& shape) {
    const int channels = shape.channels;
    if (result == 0) return {"OK", 0};
    // Step failures lie above the offset, so they are split off first. With 16 channels and an
    // offset of 100, a result of 120 gives n = 20, the transmit frequency of channel 4; a result
    // of 20 is the same channel's range failure.
    if (result > shape.stepFailureOffset) {
        const int n = result - shape.stepFailureOffset;
        return {"Inc error", n <= channels ? n : n - channels};
    }
    return {"Range error", result <= channels ? result : result - channels};
}

AllChannelCheck checkAllChannels(Shell& shell, const ChannelPageShape& shape, const BandPlan& plan,
                                 std::int16_t checkedRange, std::int16_t shownRange, std::span<const float> cellGrid) {
    platform::Console& screen = shell.pc.screen();
    const platform::CursorState entry = screen.cursor();

    std::int16_t result = 0;
    std::int16_t pageCode = 1;
    shell.lowLevel.paintChannelPage(lowlevel::ChannelPageLayout::check(shape, plan.allChannelCheck(checkedRange)), result,
                                    cellGrid, pageCode);
    const AllChannelCheck outcome = decodeAllChannelCheck(result, shape);

    screen.setCursorVisible(false);
    RowWriter status(screen, 23, 54);
    if (outcome.status == "OK") {
        status.print(platform::formatUsing("All Chans. in  Range #   ", {double(shownRange)}));
    } else {
        // The colours in force on entry are not kept: after a failure the screen is left at 7 on
        // 0.
        screen.color(31, 0);
        if (outcome.status == "Inc error")
            status.print(platform::formatUsing("Chan  ## bad increment     ", {double(outcome.channel)}));
        else
            status.print(platform::formatUsing("Chan ## Out of Range #     ", {double(outcome.channel), double(shownRange)}));
        screen.color(7, 0);
    }
    // The position was taken before the painter ran, since both the painting and the status text
    // may move the cursor.
    showBlockCursorAt(screen, entry.row, entry.column);
    return outcome;
}

}  // namespace tavo::shell
