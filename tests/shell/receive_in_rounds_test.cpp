// Rounds of collecting what the UART holds, with a delay after each, as the presence polls
// collect their answers: passed in one wait where they find nothing, they must take the same
// bytes at the same moments as the rounds one by one, and leave the line where those leave it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fake_shell.h"
#include "platform/simulated_serial_backend.h"
#include "platform/test_machine.h"
#include "shell/serial_port.h"

namespace tavo::shell {
namespace {

using lowlevel::LowLevelSupport;
using platform::kMicrosecond;
using platform::kMillisecond;
using platform::Nanos;

struct AnswerByte {
    std::uint8_t value;
    Nanos after;  // after hearing the poll; bytes start on the wire one after the other
    bool lineError = false;
};

// Answers the first byte it hears; notes when it hears the others.
class Answerer final : public platform::SerialPeer {
public:
    explicit Answerer(std::vector<AnswerByte> answer) : answer_(std::move(answer)) {}
    void hear(std::uint8_t, Nanos at, platform::SimulatedLine& line) override {
        heard.push_back(at);
        if (heard.size() > 1) return;
        for (const AnswerByte& b : answer_) line.send(b.value, at + b.after, b.lineError);
    }
    std::vector<Nanos> heard;

private:
    std::vector<AnswerByte> answer_;
};

struct Collected {
    std::string text, statusLine;
    Nanos after = 0, nextByteHeardAt = 0;
    bool operator==(const Collected&) const = default;
};

struct Rounds {
    int count;
    LowLevelSupport::Delay delay;
    int unitsAfter;
    bool delayFirst;
    int unitsBefore = 0;  // after the poll is sent: an answer may pile up meanwhile
};

// Sends "v", collects the answer in rounds (one by one, or as receiveInRounds does), then sends
// a byte whose moment on the wire shows where the rounds left the line.
Collected collect(const std::vector<AnswerByte>& answer, const Rounds& rounds, bool pauseAfterByte, bool portOpen,
                  bool byOne) {
    Answerer peer(answer);
    platform::TestMachineOptions options;
    options.com1Factory = [&peer](platform::Clock& clock) {
        return std::make_unique<platform::SimulatedLine>(clock, peer);
    };
    platform::TestMachine pc(std::move(options));
    // A series takes the bytes back to back, or with half a unit after each.
    static const Series pausing = [] {
        Series s = fixtureSeries();
        s.port.pauseAfterReceivedByte = true;
        return s;
    }();
    FakeShell shell(pc, pauseAfterByte ? pausing : fixtureSeries());
    shell.lowLevel.calibrateDelayLoop();
    shell.Com1Base = platform::Machine::kCom1Port;
    openComPort(shell);
    std::string text = "v";
    sendSerialBytes(shell, text);
    for (int i = 0; i < rounds.unitsBefore; ++i) shell.lowLevel.delayUnit();
    shell.PortOpen = portOpen ? 1 : 0;
    if (byOne) {
        for (int i = 0; i < rounds.count; ++i) {
            if (rounds.delayFirst) shell.lowLevel.delay(rounds.delay);
            receiveSerialBytes(shell, text);
            if (!rounds.delayFirst) shell.lowLevel.delay(rounds.delay);
        }
        for (int i = 0; i < rounds.unitsAfter; ++i) shell.lowLevel.delayUnit();
    } else if (rounds.delayFirst) {
        delayAndReceiveInRounds(shell, text, rounds.count, rounds.delay);
    } else {
        receiveInRounds(shell, text, rounds.count, rounds.delay, rounds.unitsAfter);
    }
    Collected collected;
    collected.text = text;
    collected.statusLine = pc.row(24);
    collected.after = pc.clock().now();
    shell.PortOpen = 1;
    std::string next = "x";
    sendSerialBytes(shell, next);
    shell.lowLevel.delayUnit();
    (void)pc.clock();
    shell.lowLevel.delayUnit();
    (void)pc.clock();
    collected.nextByteHeardAt = peer.heard.size() > 1 ? peer.heard[1] : -1;
    return collected;
}

TEST(ReceiveInRounds, TakesTheBytesOfTheRoundsOneByOneAtTheirMoments) {
    const Nanos ms = kMillisecond;
    const std::vector<std::vector<AnswerByte>> answers = {
        {},
        {{0x04, 0}},
        {{'v', 0}, {0xFF, 0}},                                   // an echo and an answer
        {{'v', 0}, {0xFF, 700 * kMicrosecond}},                  // a gap between them
        {{'v', 3 * ms}, {0xFF, 3 * ms}, {0x04, 9 * ms}},
        {{'v', 17 * ms}, {0xFF, 17 * ms}},                       // late, near the end of the rounds
        {{'v', 0}, {0x41, 0, true}, {0xFF, 0}},                  // a byte with a line error
        {{'v', 40 * ms}},                                        // after the rounds
    };
    std::vector<AnswerByte> babble;
    for (int i = 0; i < 150; ++i) babble.push_back({static_cast<std::uint8_t>(i), 0});
    std::vector<std::vector<AnswerByte>> all = answers;
    all.push_back(babble);
    const Rounds roundsTable[] = {
        {20, LowLevelSupport::Delay::Unit, 0, false},
        {20, LowLevelSupport::Delay::Unit, 1, false},
        {20, LowLevelSupport::Delay::HalfUnit, 0, false},
        {4, LowLevelSupport::Delay::Unit, 0, false},
        {4, LowLevelSupport::Delay::HalfUnit, 0, true},
        {3, LowLevelSupport::Delay::HalfUnit, 0, true},
        {1, LowLevelSupport::Delay::Unit, 0, false},
        {4, LowLevelSupport::Delay::Unit, 0, false, 200},  // more waiting than one round takes
    };
    for (std::size_t a = 0; a < all.size(); ++a)
        for (std::size_t r = 0; r < std::size(roundsTable); ++r)
            for (const bool pauseAfterByte : {false, true})
                for (const bool portOpen : {true, false}) {
                    const Collected byOne = collect(all[a], roundsTable[r], pauseAfterByte, portOpen, true);
                    const Collected inRounds = collect(all[a], roundsTable[r], pauseAfterByte, portOpen, false);
                    ASSERT_EQ(inRounds, byOne) << "answer " << a << " rounds " << r << " pause " << pauseAfterByte
                                               << " open " << portOpen << ": " << inRounds.text.size() << "/"
                                               << byOne.text.size() << " after " << inRounds.after << "/"
                                               << byOne.after << " next " << inRounds.nextByteHeardAt << "/"
                                               << byOne.nextByteHeardAt;
                }
}

}  // namespace
}  // namespace tavo::shell
