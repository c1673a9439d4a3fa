#include "shell/block_write_loop.h"

namespace tavo::shell {

namespace {

constexpr int kFailedTriesAllowed = 5;

bool keyTaken(Shell& shell) {
    if (!shell.pc.keyWaiting()) return false;
    (void)shell.pc.inkey();
    return true;
}

BlockBytes imageBlock(const Shell& shell, int block) {
    const auto byte = [&](int offset) {
        return static_cast<std::uint8_t>(shell.RadioImage[static_cast<std::size_t>(offset)] & 0xFF);
    };
    return {byte(2 * block), byte(2 * block + 1)};
}

}  // namespace

WriteOutcome writeBlocksWithReadBack(Shell& shell, ProgressStrip& strip, const BlockWriteSteps& steps) {
    int failedTries = 0;
    bool answerMayComeLate = false;
    for (int block = steps.firstBlock; block <= steps.lastBlock;) {
        steps.writeBlock(block);
        strip.blockSent();
        if (keyTaken(shell)) return WriteOutcome::KeyPressed;
        std::optional<BlockBytes> answer = steps.readBack(block);
        if (!answer) {
            answerMayComeLate = true;
        } else if (answerMayComeLate) {
            if (steps.lineStaysQuiet())
                answerMayComeLate = false;
            else
                answer.reset();
        }
        if (steps.keyCheckAfterReadBack && keyTaken(shell)) return WriteOutcome::KeyPressed;
        if (!answer || *answer != imageBlock(shell, block)) {
            if (++failedTries > kFailedTriesAllowed)
                return answer ? WriteOutcome::ReadBackDisagreed : WriteOutcome::ReadBackIncomplete;
            continue;
        }
        failedTries = 0;
        strip.upArrow();
        ++block;
    }
    return WriteOutcome::Written;
}

}  // namespace tavo::shell
