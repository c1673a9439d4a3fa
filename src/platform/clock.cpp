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

Clock::Charge Clock::charge(Nanos debt, Nanos cost, Nanos at, Nanos settlesAt) {
    debt += cost;
    if (debt < kDebtPayment && at + debt < settlesAt) return {debt, false, at};
    return {0, true, std::min(at + debt, std::max(settlesAt, at))};
}

std::int64_t Clock::spendsToPayment(Nanos debt, Nanos cost) {
    if (debt + cost >= kDebtPayment) return 1;
    if (cost <= 0) return kNeverPays;
    return (kDebtPayment - debt + cost - 1) / cost;
}

void Clock::spend(Nanos cost, Nanos settlesAt) {
    const Nanos start = now();
    const Charge charged = charge(debt_, cost, start, settlesAt);
    // Input that ends the wait early settles the debt too: the poll that follows finds it.
    if (charged.paid) waitForInput(charged.paidUntil, WakeKind::Serial);
    debt_ = charged.debt;
}

}  // namespace tavo::platform
