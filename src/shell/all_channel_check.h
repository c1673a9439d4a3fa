#pragma once
// The check of every channel that a whole-table configuration screen runs once a second: the
// painter's check layout of the series walks the grid, and the outcome stands at row 23,
// column 54 ("All Chans. in  Range #", or the first failing channel blinking).
#include <cstdint>
#include <span>
#include <string>

#include "shell/shell.h"

namespace tavo::shell {

struct AllChannelCheck {
    std::string status;  // "OK", "Range error" or "Inc error"
    int channel = 0;     // the first failing channel, 0 when all pass
};

// The painter's result of the check layout: a range failure n, a step failure n + 200, where
// the receive frequencies of the channels are numbered 1 to channels and the transmit
// frequencies channels + 1 to twice that.
AllChannelCheck decodeAllChannelCheck(int result, int channels);

// Runs the check with the series' check layout against the limits of checkedRange and shows its
// outcome with the range as the configuration holds it, shownRange (a range the radios do not
// have is checked as another); the cursor is back where it was, visible, afterwards. The text
// stops at column 80 of its row, however wide the range.
AllChannelCheck checkAllChannels(Shell& shell, std::int16_t checkedRange, std::int16_t shownRange,
                                 std::span<const float> cellGrid);

}  // namespace tavo::shell
