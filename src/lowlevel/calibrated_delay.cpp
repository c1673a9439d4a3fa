// The delay units of the serial link. They come from the machine's monotonic clock rather
// than from a busy loop timed against the BIOS tick: a counted loop gives no fixed length on
// today's processors, and the far ends need the pauses to be at least as long as they were
// designed for. A delay may come out longer when the host is busy, never shorter.
#include <stdexcept>

#include "lowlevel/low_level_support.h"

namespace tavo::lowlevel {

namespace {
constexpr platform::Nanos kDelayUnit = platform::kMillisecond;
}

void LowLevelSupport::calibrateDelayLoop() { delaysReady_ = true; }

void LowLevelSupport::delayUnit() { waitFor(kDelayUnit); }

void LowLevelSupport::delayHalfUnit() { waitFor(kDelayUnit / 2); }

int LowLevelSupport::skipQuietPolls(std::uint16_t lineStatusPort, Delay after, int most, int unitsThen) {
    if (!delaysReady_) throw std::logic_error("a link delay was asked for before calibrateDelayLoop");
    return pc_.skipQuietPolls(lineStatusPort, after == Delay::Unit ? kDelayUnit : kDelayUnit / 2, most,
                              unitsThen * kDelayUnit);
}

void LowLevelSupport::waitFor(platform::Nanos duration) {
    if (!delaysReady_) throw std::logic_error("a link delay was asked for before calibrateDelayLoop");
    pc_.pause(duration);
}

}  // namespace tavo::lowlevel
