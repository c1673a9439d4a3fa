/*
 * Runs the real clock against real time, so deadlines are checked only as lower bounds: a late
 * wake-up passes, an early one fails. A pipe plays the device, its read end being the descriptor
 * handed to the clock. A source is added before the wait and removed after it.
 */
#include "platform/real_clock.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace tavo::platform {
namespace {

// Nothing reads the byte that put() writes, so the read end stays readable from then on.
class Pipe final : public WakeSource {
public:
    Pipe() { EXPECT_EQ(pipe(fds_), 0); }
    ~Pipe() override {
        close(fds_[0]);
        close(fds_[1]);
    }
    int wakeFd() const override { return fds_[0]; }
    void put() { EXPECT_EQ(write(fds_[1], "x", 1), 1); }

private:
    int fds_[2] = {-1, -1};
};

TEST(RealClock, SleepNeverEndsBeforeTheDeadline) {
    RealClock clock;
    // Zero gives a deadline that has already come, and half a millisecond one that whole
    // milliseconds cannot express.
    for (Nanos length : {Nanos(0), kMillisecond / 2, kMillisecond, 3 * kMillisecond}) {
        const Nanos deadline = clock.now() + length;
        clock.sleepUntil(deadline);
        EXPECT_GE(clock.now(), deadline) << length;
    }
}

TEST(RealClock, WaitWithoutInputLastsUntilTheDeadline) {
    RealClock clock;
    Pipe quiet;
    clock.addWakeSource(&quiet);
    const Nanos deadline = clock.now() + 2 * kMillisecond;
    clock.waitForInput(deadline, WakeKind::Serial);
    EXPECT_GE(clock.now(), deadline);
    // The pipe is destroyed before the clock, which must not keep a pointer to it.
    clock.removeWakeSource(&quiet);
}

TEST(RealClock, WaitEndsWhenAWakeSourceHasInput) {
    RealClock clock;
    Pipe quiet, busy;
    clock.addWakeSource(&quiet);
    clock.addWakeSource(&busy);
    busy.put();
    clock.waitForInput(kNever, WakeKind::Serial);  // returns at all only because of the input
    clock.removeWakeSource(&busy);
    clock.removeWakeSource(&quiet);
}

TEST(RealClock, TheTimeOfDayHasTurnedItsSecondAtNextWholeSecond) {
    RealClock clock;
    const LocalTime before = clock.localTime();
    clock.sleepUntil(clock.nextWholeSecond());
    // Not a greater-than: second 59 is followed by 0.
    EXPECT_NE(clock.localTime().second, before.second);
}

TEST(RealClock, LocalTimeIsADate) {
    const LocalTime t = RealClock().localTime();
    EXPECT_GE(t.year, 2000);
    EXPECT_TRUE(t.month >= 1 && t.month <= 12);
    EXPECT_TRUE(t.day >= 1 && t.day <= 31);
    EXPECT_TRUE(t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60);
}

}  // namespace
}  // namespace tavo::platform
