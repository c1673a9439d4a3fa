#pragma once
// The check of every channel that the configuration screens of the one-page tables run once a
// second: the painter walks the grid of the series' page against the all-channel band of its
// plan, and the outcome stands at row 23, column 54 ("All Chans. in  Range #", or the first
// failing channel blinking).
#include <cstdint>
#include <span>
#include <string>

#include "shell/band_plan.h"
#include "shell/channel_table.h"
#include "shell/shell.h"

namespace tavo::shell {

struct AllChannelCheck {
    std::string status;  // "OK", "Range error" or "Inc error"
    int channel = 0;     // the first failing channel, 0 when all pass
};

// The painter's result of the check of a one-page table: a range failure n, a step failure n +
// the shape's step offset, where the receive frequencies of the channels are numbered 1 to
// channels and the transmit frequencies channels + 1 to twice that.
AllChannelCheck decodeAllChannelCheck(int result, const ChannelPageShape& shape);

// Runs the check against the all-channel band that the plan gives checkedRange and shows its
// outcome with the range as the configuration holds it, shownRange (a range the radios do not
// have is checked as another); the cursor is back where it was, visible, afterwards. The text
// stops at column 80 of its row, however wide the range.
AllChannelCheck checkAllChannels(Shell& shell, const ChannelPageShape& shape, const BandPlan& plan,
                                 std::int16_t checkedRange, std::int16_t shownRange, std::span<const float> cellGrid);

}  // namespace tavo::shell
