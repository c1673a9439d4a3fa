#include "platform/real_clock.h"

#include <poll.h>
#include <sys/prctl.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <vector>

#include "platform/termination.h"

namespace tavo::platform {
namespace {

// The time of day is read late enough after its second has turned that a wait computed from
// one clock never wakes just before the turn as the other clock sees it.
constexpr Nanos kSecondTurnMargin = kMillisecond;

timespec toTimespec(Nanos nanos) {
    return timespec{static_cast<time_t>(nanos / kSecond), static_cast<long>(nanos % kSecond)};
}

// A sleep of the host ends some tens of microseconds after its deadline, which a link
// exchange of a few delay units pays at every pause and every byte it waits for. The last
// stretch of a wait is spent awake instead, so it ends on time; that costs a few percent of a
// core during a transfer and nothing worth counting while the program idles.
constexpr Nanos kAwakeBeforeDeadline = 60 * kMicrosecond;

timespec wallClock() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t;
}

}  // namespace

Nanos monotonicNow() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return Nanos(t.tv_sec) * kSecond + t.tv_nsec;
}

RealClock::RealClock() {
    // The default slack of 50 us would stretch every half delay unit by a tenth.
    prctl(PR_SET_TIMERSLACK, 1000UL, 0UL, 0UL, 0UL);
}

Nanos RealClock::now() const { return monotonicNow(); }

// The same clock as nextWholeSecond: time() may lag behind it by a scheduler tick.
LocalTime RealClock::localTime() const {
    const std::time_t seconds = wallClock().tv_sec;
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                     parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

Nanos RealClock::nextWholeSecond() const {
    return now() + (kSecond - wallClock().tv_nsec) + kSecondTurnMargin;
}

void RealClock::sleepUntil(Nanos deadline) {
    const timespec until = toTimespec(deadline - kAwakeBeforeDeadline);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
    while (now() < deadline) {
    }
}

void RealClock::waitForInput(Nanos deadline, WakeKind kind) {
    std::vector<pollfd> watched;
    for (const WakeSource* source : wakeSources_)
        if (source->wakeKind() == kind && source->wakeFd() >= 0)
            watched.push_back(pollfd{source->wakeFd(), POLLIN, 0});
    if (terminationWakeFd() >= 0) watched.push_back(pollfd{terminationWakeFd(), POLLIN, 0});

    // ppoll takes a relative time and may come back a little before it; wait out the rest,
    // the last stretch looking for input without sleeping.
    for (;;) {
        const Nanos left = deadline - now();
        if (left <= 0) return;
        const timespec timeout = toTimespec(std::max<Nanos>(left - kAwakeBeforeDeadline, 0));
        const int ready =
            ppoll(watched.data(), watched.size(), deadline == kNever ? nullptr : &timeout, nullptr);
        if (ready != 0) return;  // input, or a signal (EINTR) the caller must look at
    }
}

}  // namespace tavo::platform
