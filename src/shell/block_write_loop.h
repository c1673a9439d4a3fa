#pragma once
// The write of an image in two-byte blocks with a read-back after each, for the units that
// are written so: a block is sent, marked on the strip, given time to be stored and read
// back; a read-back that is incomplete or disagrees counts as a failed try and the block is
// sent again, until the sixth failed try in a row ends the write. A key pressed after a
// block was sent ends it too (the key is taken; the blocks written so far stay written).
// After a read-back that did not come whole, the next that does is trusted only when the line
// then stays quiet, as in the read (block_read_loop.h): its answer may be the late one.
#include <functional>

#include "shell/block_read_loop.h"
#include "shell/progress_strip.h"
#include "shell/shell.h"

namespace tavo::shell {

struct BlockWriteSteps {
    int firstBlock = 0, lastBlock = 63;
    // Sends block k: the command, the block number and its two bytes.
    std::function<void(int block)> writeBlock;
    // The pause the unit needs to store a block, then its read-back: the two bytes, or
    // nothing when the answer did not come whole.
    std::function<std::optional<BlockBytes>(int block)> readBack;
    std::function<bool()> lineStaysQuiet;
    // Whether a key is also looked for after the read-back.
    bool keyCheckAfterReadBack = false;
};

enum class WriteOutcome { Written, KeyPressed, ReadBackIncomplete, ReadBackDisagreed };

// The outcome names the last failed try when the tries ran out.
WriteOutcome writeBlocksWithReadBack(Shell& shell, ProgressStrip& strip, const BlockWriteSteps& steps);

}  // namespace tavo::shell
