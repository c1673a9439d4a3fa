#include "shell/block_read_loop.h"

namespace tavo::shell {

namespace {
constexpr int kFailureLimit = 15, kFreeMismatches = 10;
}

ReadOutcome readBlocksTwice(Shell& shell, ProgressStrip& strip, const BlockReadSteps& steps) {
    const bool markEveryFailure = steps.failureMark == BlockReadSteps::FailureMark::EveryFailure;
    bool answerMayComeLate = false;
    const auto readOnce = [&](int block) -> std::optional<BlockBytes> {
        const std::optional<BlockBytes> bytes = steps.readBlock(block);
        if (!bytes) {
            answerMayComeLate = true;
            return std::nullopt;
        }
        if (answerMayComeLate) {
            if (!steps.lineStaysQuiet()) return std::nullopt;
            answerMayComeLate = false;
        }
        return bytes;
    };
    for (int block = 0; block < steps.blocks; ++block) {
        if (shell.pc.keyWaiting()) {
            (void)shell.pc.inkey();
            return ReadOutcome::KeyPressed;
        }
        int failures = 0, mismatches = 0;
        for (;;) {
            strip.upArrow();
            const std::optional<BlockBytes> first = readOnce(block);
            std::optional<BlockBytes> second;
            if (first) second = readOnce(block);
            if (!first || !second) {
                if (!markEveryFailure) strip.readTimedOut();
            } else if (*first != *second) {
                if (++mismatches <= kFreeMismatches) continue;
            } else {
                shell.RadioImage[2 * static_cast<std::size_t>(block)] = (*first)[0];
                shell.RadioImage[2 * static_cast<std::size_t>(block) + 1] = (*first)[1];
                break;
            }
            if (markEveryFailure) strip.readTimedOut();
            if (++failures >= kFailureLimit) return ReadOutcome::Failed;
        }
    }
    return ReadOutcome::Read;
}

}  // namespace tavo::shell
