#pragma once
// Time of the virtual PC: a monotonic clock for delays and time-outs, the wall clock for
// the DOS date and time, and the cost of waiting. Every kind of waiting the programs do
// (delay units, empty status polls, empty keyboard reads) goes through here, so the real
// machine sleeps instead of spinning and the test machine simply moves virtual time on.
#include <cstdint>
#include <string>
#include <vector>

namespace tavo::platform {

using Nanos = std::int64_t;
constexpr Nanos kMicrosecond = 1'000;
constexpr Nanos kMillisecond = 1'000'000;
constexpr Nanos kSecond = 1'000'000'000;
constexpr Nanos kNever = INT64_MAX;

struct LocalTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// "MM-DD-YYYY" and "HH:MM:SS", as DOS reports them.
std::string dosDate(const LocalTime& t);
std::string dosTime(const LocalTime& t);

// Something that can end a wait early: the terminal, a serial device, a simulated peer.
class WakeSource {
public:
    virtual ~WakeSource() = default;
    // A file descriptor to watch for input (real machine), or -1.
    virtual int wakeFd() const { return -1; }
    // When the next input will be there (test machine), or kNever.
    virtual Nanos nextEventTime() const { return kNever; }
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual Nanos now() const = 0;             // monotonic
    virtual LocalTime localTime() const = 0;   // wall clock
    // Returns at the deadline, never before.
    virtual void sleepUntil(Nanos deadline) = 0;
    // Returns at the deadline or as soon as a wake source has input, whichever comes first.
    virtual void waitForInput(Nanos deadline) = 0;

    void addWakeSource(WakeSource* source);
    void removeWakeSource(WakeSource* source);

    // Charges the cost of one unproductive step (an empty status poll). Costs add up as a
    // debt that is paid in one wait once it reaches kDebtPayment, so a loop of many polls
    // takes the time their count stands for without keeping a core busy.
    void spend(Nanos cost);
    static constexpr Nanos kDebtPayment = 300 * kMicrosecond;

protected:
    std::vector<WakeSource*> wakeSources_;

private:
    Nanos debt_ = 0;
};

}  // namespace tavo::platform
