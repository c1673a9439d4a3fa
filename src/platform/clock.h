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

// What a wait is waiting for: a key (the program idles at a key wait), or a byte on a serial
// line (a poll of the line status that found nothing).
enum class WakeKind { Keyboard, Serial };

// Something that can end a wait early: the terminal, a serial device, a simulated peer.
class WakeSource {
public:
    virtual ~WakeSource() = default;
    virtual WakeKind wakeKind() const { return WakeKind::Serial; }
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
    // The moment, on the monotonic clock, at which the time of day next turns to a new
    // second. By default the seconds of the day turn with those of the monotonic clock.
    virtual Nanos nextWholeSecond() const { return (now() / kSecond + 1) * kSecond; }
    // Returns at the deadline, never before.
    virtual void sleepUntil(Nanos deadline) = 0;
    // Returns at the deadline or as soon as a wake source of that kind has input, whichever
    // comes first.
    virtual void waitForInput(Nanos deadline, WakeKind kind) = 0;

    void addWakeSource(WakeSource* source);
    void removeWakeSource(WakeSource* source);

    // Charges the cost of one unproductive step (an empty status poll). Costs add up as a
    // debt that is paid in one wait once it reaches kDebtPayment, so a loop of many polls
    // takes the time their count stands for without keeping a core busy. settlesAt, when
    // known, is the moment the polled state changes by itself (a transmitter that finishes
    // its byte): the debt is paid then, so the poll that follows sees the change on time.
    void spend(Nanos cost, Nanos settlesAt = kNever);
    static constexpr Nanos kDebtPayment = 300 * kMicrosecond;

    // What one spend does to a debt, worked out ahead: the debt after it and, when it pays,
    // the moment its wait ends. A wait that serves many polls at once goes by the same rule.
    struct Charge {
        Nanos debt;
        bool paid;
        Nanos paidUntil;  // when paid; `at` itself otherwise
    };
    static Charge charge(Nanos debt, Nanos cost, Nanos at, Nanos settlesAt);
    // How many spends of `cost` in a row, with nothing settling meanwhile, it takes until one
    // pays the debt; kNeverPays when none does (a cost of nothing on a debt short of payment).
    static std::int64_t spendsToPayment(Nanos debt, Nanos cost);
    static constexpr std::int64_t kNeverPays = INT64_MAX;
    Nanos debt() const { return debt_; }
    void setDebt(Nanos debt) { debt_ = debt; }

protected:
    std::vector<WakeSource*> wakeSources_;

private:
    Nanos debt_ = 0;
};

}  // namespace tavo::platform
