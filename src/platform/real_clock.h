#pragma once
#include "platform/clock.h"

namespace tavo::platform {

// The host's CLOCK_MONOTONIC.
Nanos monotonicNow();

// The host's CLOCK_MONOTONIC and local time; waits are ppoll on the wake sources' descriptors,
// and every wait also ends when a termination signal has been noted.
class RealClock final : public Clock {
public:
    RealClock();
    Nanos now() const override;
    LocalTime localTime() const override;
    Nanos nextWholeSecond() const override;
    void sleepUntil(Nanos deadline) override;
    void waitForInput(Nanos deadline, WakeKind kind) override;
};

}  // namespace tavo::platform
