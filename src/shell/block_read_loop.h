#pragma once
// The read of a 128-byte image in two-byte blocks, for the units that are read so: every
// block is read twice, and stored only when both copies agree. Per block, up to ten pairs
// that disagree are read again for free, every later one counts as a failure, as does a read
// that timed out; the fifteenth failure ends the read. A key pressed before a block ends it
// too (the key is taken).
//
// An answer carries nothing that tells which request it answers, so the answer to a read that
// timed out, coming late, would be taken for the answer to the next; two late answers in a row
// make both copies of a block agree on the bytes of another. So once a read has timed out,
// every read that comes back is followed by a wait as long as an answer may take: a byte in it
// is a late answer, and the read counts as timed out. The first wait that stays quiet shows
// the unit answering in step again.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "shell/progress_strip.h"
#include "shell/shell.h"

namespace tavo::shell {

using BlockBytes = std::array<std::uint8_t, 2>;

struct BlockReadSteps {
    int blocks = 64;
    // One read of block k: its two bytes, or nothing when the read timed out.
    std::function<std::optional<BlockBytes>(int block)> readBlock;
    // Waits until the line has been quiet for longer than the time from one read to the next,
    // throwing away what comes; true when nothing came.
    std::function<bool()> lineStaysQuiet;
    // Where "x" goes on the strip: at every read that timed out, or at every failure
    // (a pair that disagreed past the free re-reads included).
    enum class FailureMark { TimedOutReads, EveryFailure } failureMark = FailureMark::TimedOutReads;
};

enum class ReadOutcome { Read, KeyPressed, Failed };

// Stores every block read into shell.RadioImage (bytes 2k and 2k + 1); after a failed or
// stopped read the image holds the blocks read so far.
ReadOutcome readBlocksTwice(Shell& shell, ProgressStrip& strip, const BlockReadSteps& steps);

}  // namespace tavo::shell
