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

void Clock::spend(Nanos cost, Nanos settlesAt) {
    debt_ += cost;
    const Nanos start = now();
    if (debt_ < kDebtPayment && start + debt_ < settlesAt) return;
    // Input that ends the wait early settles the debt too: the poll that follows finds it.
    waitForInput(std::min(start + debt_, std::max(settlesAt, start)), WakeKind::Serial);
    debt_ = 0;
}

}  // namespace tavo::platform
