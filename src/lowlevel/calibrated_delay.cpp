// The delay units of the serial link. They come from the machine's monotonic clock rather
// than from a busy loop timed against the BIOS tick: a counted loop gives no fixed length on
// today's processors, and the far ends need the pauses to be at least as long as they were
// designed for. A delay may come out longer when the host is busy, never shorter.
#include <stdexcept>

#include "lowlevel/low_level_support.h"

namespace tavo::lowlevel {

namespace {
constexpr platform::Nanos kDelayUnit = platform::kMillisecond;
// How late a pause may start after the previous one was due to end and still count as
// following it directly: the host's wake-up latency, not a gap the program meant.
constexpr platform::Nanos kChainWindow = 200 * platform::kMicrosecond;
}

void LowLevelSupport::calibrateDelayLoop() { delaysReady_ = true; }

void LowLevelSupport::delayUnit() { waitFor(kDelayUnit); }

void LowLevelSupport::delayHalfUnit() { waitFor(kDelayUnit / 2); }

void LowLevelSupport::waitFor(platform::Nanos duration) {
    if (!delaysReady_) throw std::logic_error("a link delay was asked for before calibrateDelayLoop");
    platform::Clock& clock = pc_.clock();
    const platform::Nanos now = clock.now();
    // Pauses that follow one another with no byte sent or received between them are laid end
    // to end from where the previous one was due to end, so the wake-up latency of each does
    // not add up over a run of them; the run as a whole still lasts at least its length.
    const bool chained = pc_.serialActivity() == activityAtLastDelay_ && now >= lastDelayEnd_ &&
                         now - lastDelayEnd_ < kChainWindow;
    const platform::Nanos deadline = (chained ? lastDelayEnd_ : now) + duration;
    clock.sleepUntil(deadline);
    lastDelayEnd_ = deadline;
    activityAtLastDelay_ = pc_.serialActivity();
}

}  // namespace tavo::lowlevel
