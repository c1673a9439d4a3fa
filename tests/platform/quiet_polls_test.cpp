// Polls of the line status that find nothing, passed in one wait: the program must see the
// same bytes at the same moments as when it polls one by one, and the machine must be left as
// those polls would leave it (the pause still owed, the poll time's debt, the clock).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/simulated_serial_backend.h"
#include "platform/test_machine.h"

namespace tavo::platform {
namespace {

constexpr std::uint16_t kData = Machine::kCom1Port, kLineStatus = Machine::kCom1Port + 5;
constexpr std::uint8_t kDataReady = 0x01, kTransmitterEmpty = 0x40;

// Answers the first byte it hears with `count` bytes, the first `delay` after hearing it; the
// second byte it hears, once its time has come, is what the test measures by.
class LateAnswerer final : public SerialPeer {
public:
    LateAnswerer(Nanos delay, int count) : delay_(delay), count_(count) {}
    void hear(std::uint8_t byte, Nanos at, SimulatedLine& line) override {
        heard.push_back(at);
        if (heard.size() > 1 || delay_ < 0) return;
        for (int i = 0; i < count_; ++i) line.send(static_cast<std::uint8_t>(0x40 + i), at + delay_);
        (void)byte;
    }
    std::vector<Nanos> heard;

private:
    Nanos delay_;
    int count_;
};

struct Case {
    Nanos answerDelay;  // < 0: no answer
    int answerBytes;
    Nanos interval;     // the program's pause after a poll that finds nothing
    int most;
    int pollsBefore;    // empty polls before the byte is sent, which leave a debt
    bool pauseBefore;   // a pause owed when the polls start
    bool sendFirst;     // the polls start while the transmitter is busy with a byte
};

struct Seen {
    int emptyPolls = 0;
    std::string taken;
    Nanos afterPolls = 0, byteHeardAt = 0, afterMorePolls = 0;
    bool operator==(const Seen&) const = default;
};

// Polls for the answer as a link routine does: up to `most` polls, a pause after each that
// finds nothing, then every byte that waits taken, each followed by half a unit; then a byte
// sent (it goes out when the pauses owed are over) and 200 more empty polls (their cost shows
// the debt the run left).
Seen poll(const Case& c, bool skipping) {
    LateAnswerer peer(c.answerDelay, c.answerBytes);
    TestMachineOptions options;
    options.com1Factory = [&peer](Clock& clock) { return std::make_unique<SimulatedLine>(clock, peer); };
    TestMachine pc(std::move(options));
    Seen seen;
    for (int i = 0; i < c.pollsBefore; ++i) (void)pc.inp(kLineStatus);
    if (c.sendFirst) {
        pc.outp(kData, 'v');
    } else {
        pc.outp(kData, 'v');
        while (!(pc.inp(kLineStatus) & kTransmitterEmpty)) {
        }
    }
    if (c.pauseBefore) pc.pause(700 * kMicrosecond);
    while (seen.emptyPolls < c.most) {
        if (skipping) {
            seen.emptyPolls += pc.skipQuietPolls(kLineStatus, c.interval, c.most - seen.emptyPolls);
            if (seen.emptyPolls == c.most) break;
        }
        if (pc.inp(kLineStatus) & kDataReady) break;
        ++seen.emptyPolls;
        if (c.interval > 0) pc.pause(c.interval);
    }
    while (pc.inp(kLineStatus) & kDataReady) {
        seen.taken += static_cast<char>(pc.inp(kData));
        pc.pause(500 * kMicrosecond);
    }
    seen.afterPolls = pc.clock().now();
    pc.outp(kData, 'x');
    while (!(pc.inp(kLineStatus) & kTransmitterEmpty)) {
    }
    seen.byteHeardAt = peer.heard.size() > 1 ? peer.heard[1] : -1;
    for (int i = 0; i < 200; ++i) (void)pc.inp(kLineStatus);
    seen.afterMorePolls = pc.clock().now();
    return seen;
}

TEST(QuietPolls, PassedInOneWaitTheySeeWhatThePollsOneByOneSee) {
    const Nanos delays[] = {-1, 0, 300 * kMicrosecond, 2500 * kMicrosecond, 7 * kMillisecond, 30 * kMillisecond};
    const Nanos intervals[] = {0, 500 * kMicrosecond, kMillisecond};
    const int mosts[] = {3, 20, 8192};
    const int before[] = {0, 37, 59};
    for (const Nanos delay : delays)
        for (const int bytes : {1, 3})
            for (const Nanos interval : intervals)
                for (const int most : mosts)
                    for (const int pollsBefore : before)
                        for (const bool pauseBefore : {false, true})
                            for (const bool sendFirst : {false, true}) {
                                const Case c{delay, bytes, interval, most, pollsBefore, pauseBefore, sendFirst};
                                const Seen byOne = poll(c, false), skipped = poll(c, true);
                                ASSERT_EQ(skipped, byOne)
                                    << "delay " << delay << " bytes " << bytes << " interval " << interval << " most "
                                    << most << " before " << pollsBefore << " pause " << pauseBefore << " send "
                                    << sendFirst << ": empty " << skipped.emptyPolls << "/" << byOne.emptyPolls
                                    << " after " << skipped.afterPolls << "/" << byOne.afterPolls << " heard "
                                    << skipped.byteHeardAt << "/" << byOne.byteHeardAt << " more "
                                    << skipped.afterMorePolls << "/" << byOne.afterMorePolls;
                            }
}

// Every sixtieth empty poll pays the poll time's debt with a wait of its own; a byte that
// arrives during that wait ends it, and the pause after it starts from there.
TEST(QuietPolls, AByteThatArrivesWhileTheDebtIsPaidIsSeenAsByOne) {
    for (Nanos delay = 25 * kMillisecond; delay < 36 * kMillisecond; delay += 37 * kMicrosecond)
        for (const Nanos interval : {500 * kMicrosecond, kMillisecond}) {
            const Case c{delay, 2, interval, 8192, 59, false, true};
            ASSERT_EQ(poll(c, true), poll(c, false)) << "delay " << delay << " interval " << interval;
        }
}

// Waiting for the transmitter: the byte after it goes out when it would have, the poll-time
// debt is what the polls one by one leave, and a byte that arrived meanwhile with a line error
// has had its error bits read (and so cleared) as those polls would have.
TEST(QuietPolls, WaitingForTheTransmitterEndsAsThePollsOneByOneEnd) {
    struct SeenAfterSending {
        Nanos after = 0, heardAt = 0, afterMorePolls = 0;
        std::uint8_t nextStatus = 0;
        bool operator==(const SeenAfterSending&) const = default;
    };
    const auto run = [](int pollsBefore, int bytes, Nanos answerDelay, bool lineError, std::uint8_t bits, bool oneWait) {
        class Answer final : public SerialPeer {
        public:
            Answer(Nanos delay, bool error) : delay_(delay), error_(error) {}
            void hear(std::uint8_t, Nanos at, SimulatedLine& line) override {
                heard.push_back(at);
                if (heard.size() == 1 && delay_ >= 0) line.send(0x55, at + delay_, error_);
            }
            std::vector<Nanos> heard;

        private:
            Nanos delay_;
            bool error_;
        } peer(answerDelay, lineError);
        TestMachineOptions options;
        options.com1Factory = [&peer](Clock& clock) { return std::make_unique<SimulatedLine>(clock, peer); };
        TestMachine pc(std::move(options));
        for (int i = 0; i < pollsBefore; ++i) (void)pc.inp(kLineStatus);
        for (int i = 0; i < bytes; ++i) {
            if (oneWait) {
                (void)pc.awaitTransmitter(kLineStatus, bits);
            } else {
                while (!(pc.inp(kLineStatus) & bits)) {
                }
            }
            pc.outp(kData, 'v');
        }
        if (oneWait) {
            (void)pc.awaitTransmitter(kLineStatus, kTransmitterEmpty);
        } else {
            while (!(pc.inp(kLineStatus) & kTransmitterEmpty)) {
            }
        }
        SeenAfterSending seen;
        seen.after = pc.clock().now();
        seen.heardAt = peer.heard.empty() ? -1 : peer.heard.back();
        seen.nextStatus = pc.inp(kLineStatus);
        for (int i = 0; i < 200; ++i) (void)pc.inp(kLineStatus);
        seen.afterMorePolls = pc.clock().now();
        return seen;
    };
    for (const int pollsBefore : {0, 30, 59})
        for (const int bytes : {1, 2, 5})
            for (const Nanos delay : {Nanos{-1}, Nanos{0}, 1500 * kMicrosecond})
                for (const bool lineError : {false, true})
                    for (const std::uint8_t bits : {std::uint8_t{0x20}, std::uint8_t{0x60}, kTransmitterEmpty})
                        ASSERT_EQ(run(pollsBefore, bytes, delay, lineError, bits, true),
                                  run(pollsBefore, bytes, delay, lineError, bits, false))
                            << pollsBefore << " " << bytes << " " << delay << " " << lineError << " " << int(bits);
}

// The wait is one wait: a run of quiet polls asks the clock for input once, not once a poll.
TEST(QuietPolls, TheRunIsOneWaitThatEndsWhenTheByteArrives) {
    LateAnswerer peer(5 * kMillisecond, 1);
    TestMachineOptions options;
    options.com1Factory = [&peer](Clock& clock) { return std::make_unique<SimulatedLine>(clock, peer); };
    TestMachine pc(std::move(options));
    pc.outp(kData, 'v');
    const Nanos sent = pc.clock().now();
    const int quiet = pc.skipQuietPolls(kLineStatus, kMillisecond, 20);
    // The byte crosses in about 1 ms, is answered 5 ms later and crosses in about 1 ms more:
    // the polls at 0 to 7 ms find nothing, the one at 8 ms finds it.
    EXPECT_EQ(quiet, 8);
    EXPECT_LE(pc.virtualClock().now(), sent + 8 * kMillisecond);
    EXPECT_TRUE(pc.inp(kLineStatus) & kDataReady);
    EXPECT_EQ(pc.clock().now(), sent + 8 * kMillisecond);
}

TEST(QuietPolls, NothingIsSkippedWhileAByteWaitsOrInLoopback) {
    LateAnswerer peer(0, 1);
    TestMachineOptions options;
    options.com1Factory = [&peer](Clock& clock) { return std::make_unique<SimulatedLine>(clock, peer); };
    TestMachine pc(std::move(options));
    pc.outp(kData, 'v');
    pc.pause(10 * kMillisecond);
    (void)pc.clock();  // the answer is in
    EXPECT_EQ(pc.skipQuietPolls(kLineStatus, kMillisecond, 20), 0);
    (void)pc.inp(kData);
    pc.outp(Machine::kCom1Port + 4, 0x10);  // loopback
    EXPECT_EQ(pc.skipQuietPolls(kLineStatus, kMillisecond, 20), 0);
}

}  // namespace
}  // namespace tavo::platform
