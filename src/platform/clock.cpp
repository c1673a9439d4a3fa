#include "platform/clock.h"

#include <algorithm>
#include <cstdio>

namespace tavo::platform {

std::string dosDate(const LocalTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", t.month, t.day, t.year);
    return text;
}

std::string dosTime(const LocalTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return text;
}

void Clock::addWakeSource(WakeSource* source) { wakeSources_.push_back(source); }

void Clock::removeWakeSource(WakeSource* source) {
    wakeSources_.erase(std::remove(wakeSources_.begin(), wakeSources_.end(), source),
                       wakeSources_.end());
}

void Clock::spend(Nanos cost) {
    debt_ += cost;
    if (debt_ < kDebtPayment) return;
    const Nanos start = now();
    const Nanos deadline = start + debt_;
    waitForInput(deadline);
    const Nanos end = now();
    // A wait that ended early was ended by input: whatever was being polled for is there now.
    debt_ = end < deadline ? 0 : std::max<Nanos>(0, debt_ - (end - start));
}

}  // namespace tavo::platform
