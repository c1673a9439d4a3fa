// How the machine waits: an idle key wait sleeps until a key or the next second of the time of
// day; pauses are served together when nothing looks at the machine between them.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/machine.h"
#include "platform/test_machine.h"

namespace tavo::platform {
namespace {

constexpr std::uint16_t kCom1LineStatus = Machine::kCom1Port + 5;

TEST(IdleKeyWait, SleepsUntilTheNextSecondOfTheDay) {
    TestMachine machine;
    machine.virtualClock().advance(300 * kMillisecond);
    EXPECT_EQ(machine.inkey(), "");
    EXPECT_EQ(machine.clock().now(), 300 * kMillisecond);  // a single empty read is no wait
    EXPECT_EQ(machine.inkey(), "");
    EXPECT_EQ(machine.clock().now(), kSecond);
    EXPECT_EQ(machine.inkey(), "");
    EXPECT_EQ(machine.clock().now(), 2 * kSecond);
}

TEST(IdleKeyWait, EndsAtTheKey) {
    TestMachine machine;
    machine.keys().type("k", 1500 * kMillisecond);
    std::string key;
    while ((key = machine.inkey()).empty()) {
    }
    EXPECT_EQ(key, "k");
    EXPECT_EQ(machine.clock().now(), 1500 * kMillisecond);
}

// A key check between pauses or between bytes on the line is no idle wait: it costs no time.
TEST(IdleKeyWait, KeyChecksBetweenPausesAndSerialTrafficStayFree) {
    TestMachine machine;
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(machine.inkey(), "");
        machine.pause(kMillisecond);
    }
    EXPECT_EQ(machine.clock().now(), 50 * kMillisecond);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(machine.inkey(), "");
        machine.outp(Machine::kCom1Port, 'v');
        while (!(machine.inp(kCom1LineStatus) & 0x40)) {
        }
    }
    EXPECT_LT(machine.clock().now(), kSecond);
}

// Virtual time that counts the sleeps which serve pauses.
class CountingClock final : public Clock {
public:
    Nanos now() const override { return now_; }
    LocalTime localTime() const override { return {}; }
    void sleepUntil(Nanos deadline) override {
        ++sleeps;
        now_ = std::max(now_, deadline);
    }
    void waitForInput(Nanos deadline, WakeKind) override { now_ = std::max(now_, deadline); }
    void advance(Nanos by) { now_ += by; }
    int sleeps = 0;

private:
    Nanos now_ = 0;
};

class NoKeys final : public KeySource {
public:
    std::optional<std::string> nextKey() override { return std::nullopt; }
};

struct CountingMachine {
    CountingMachine() : machine([this] {
        MachineParts parts;
        auto owned = std::make_unique<CountingClock>();
        clock = owned.get();
        parts.clock = std::move(owned);
        parts.keys = std::make_unique<NoKeys>();
        parts.printer = makePrinter("/dev/null");
        parts.currentDirectory = "/tmp";
        return parts;
    }()) {}
    CountingClock* clock = nullptr;
    Machine machine;
};

TEST(Pause, PausesWithNothingBetweenThemAreServedInOneWait) {
    CountingMachine m;
    for (int i = 0; i < 20; ++i) m.machine.pause(kMillisecond);
    EXPECT_EQ(m.clock->sleeps, 0);
    EXPECT_EQ(m.machine.clock().now(), 20 * kMillisecond);  // looking at the time serves them
    EXPECT_EQ(m.clock->sleeps, 1);
}

TEST(Pause, EveryWayOfLookingServesThePauseFirst) {
    const struct {
        const char* what;
        void (*look)(Machine&);
    } looks[] = {
        {"port read", [](Machine& pc) { (void)pc.inp(kCom1LineStatus); }},
        {"port write", [](Machine& pc) { pc.outp(Machine::kCom1Port, 0); }},
        {"key read", [](Machine& pc) { (void)pc.inkey(); }},
        {"key check", [](Machine& pc) { (void)pc.keyWaiting(); }},
        {"BIOS tick", [](Machine& pc) { (void)pc.peek(Machine::kBiosSegment, 0x6C); }},
    };
    for (const auto& look : looks) {
        CountingMachine m;
        m.machine.pause(3 * kMillisecond);
        look.look(m.machine);
        EXPECT_EQ(m.clock->sleeps, 1) << look.what;
        EXPECT_GE(m.clock->now(), 3 * kMillisecond) << look.what;
    }
}

// A pause that follows the previous one within the host's wake-up latency starts where that
// one was due to end; one that comes after a real gap starts when it is asked for.
TEST(Pause, APauseThatFollowsDirectlyStartsWhereTheLastOneWasDue) {
    CountingMachine m;
    m.machine.pause(kMillisecond);
    (void)m.machine.clock();
    m.clock->advance(100 * kMicrosecond);  // woken late
    m.machine.pause(kMillisecond);
    EXPECT_EQ(m.machine.clock().now(), 2 * kMillisecond);
    m.clock->advance(5 * kMillisecond);  // the program did something else meanwhile
    m.machine.pause(kMillisecond);
    EXPECT_EQ(m.machine.clock().now(), 8 * kMillisecond);
}

}  // namespace
}  // namespace tavo::platform
