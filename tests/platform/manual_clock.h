#pragma once
// A clock for tests that moves only when told to or when the code under test waits.
#include <algorithm>
#include <vector>

#include "platform/clock.h"

namespace tavo::platform::testing {

class ManualClock final : public Clock {
public:
    Nanos now() const override { return now_; }
    LocalTime localTime() const override { return {}; }
    void sleepUntil(Nanos deadline) override { now_ = std::max(now_, deadline); }
    void waitForInput(Nanos deadline, WakeKind) override { now_ = std::max(now_, deadline); }
    void advance(Nanos by) { now_ += by; }
    const std::vector<WakeSource*>& wakeSources() const { return wakeSources_; }

private:
    Nanos now_ = 0;
};

}  // namespace tavo::platform::testing
