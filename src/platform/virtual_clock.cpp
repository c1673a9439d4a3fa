#include "platform/virtual_clock.h"

#include <algorithm>
#include <ctime>

namespace tavo::platform {

VirtualClock::VirtualClock(LocalTime start) : start_(start) {}

LocalTime VirtualClock::localTime() const {
    std::tm tm{};
    tm.tm_year = start_.year - 1900;
    tm.tm_mon = start_.month - 1;
    tm.tm_mday = start_.day;
    tm.tm_hour = start_.hour;
    tm.tm_min = start_.minute;
    tm.tm_sec = start_.second + static_cast<int>(now_ / kSecond);
    timegm(&tm);  // normalises the fields
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void VirtualClock::sleepUntil(Nanos deadline) { now_ = std::max(now_, deadline); }

void VirtualClock::waitForInput(Nanos deadline, WakeKind kind) {
    // Only what is still to come can end the wait early: input that is already due but not
    // yet taken (a key the program has not asked for) must not stop time from moving.
    Nanos until = deadline;
    for (const WakeSource* source : wakeSources_) {
        if (source->wakeKind() != kind) continue;
        const Nanos event = source->nextEventTime();
        if (event > now_) until = std::min(until, event);
    }
    now_ = std::max(now_, until);
}

}  // namespace tavo::platform
