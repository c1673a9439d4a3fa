#pragma once
// The progress strip of the two-byte block transfers: a row of dots from row 1, column 1, one a
// block, over which the marks of the blocks are written at the cursor as the transfer goes:
// a down-arrow when a block has been sent, an up-arrow when one has been verified or a read
// attempt starts, "x" when a read timed out. Retries run on past the dots (and scroll the
// screen, as any text written at the cursor does).
#include <optional>

#include "shell/shell.h"

namespace tavo::shell {

class ProgressStrip {
public:
    // Clears the screen, writes the dots and puts the cursor at row 1, column 1; shown (scan
    // lines 1 to 15) or hidden when cursorVisible says so, else as it was.
    ProgressStrip(Shell& shell, int dots, std::optional<bool> cursorVisible);

    void blockSent();        // the down-arrow, bright, then the normal colour again
    void upArrow();
    void readTimedOut();     // "x"

private:
    platform::Console& screen_;
};

}  // namespace tavo::shell
