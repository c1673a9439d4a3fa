#pragma once
#include "platform/clock.h"

namespace tavo::platform {

// Time that moves only when the program waits: a whole transfer with all its pauses runs
// in milliseconds and always the same way.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(LocalTime start = {2027, 1, 1, 9, 0, 0});
    Nanos now() const override { return now_; }
    LocalTime localTime() const override;
    void sleepUntil(Nanos deadline) override;
    void waitForInput(Nanos deadline, WakeKind kind) override;
    void advance(Nanos by) { now_ += by; }

private:
    LocalTime start_;
    Nanos now_ = 0;
};

}  // namespace tavo::platform
