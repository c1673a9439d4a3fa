// The programmer unit's exchanges one by one, on the wire: what the unit hears, with the
// pauses between the bytes, and how each exchange judges what comes back.
#include "vkn/vkn_link_protocol.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "peers/vkn_unit.h"
#include "platform/test_machine.h"
#include "shell/serial_port.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {
namespace {

using platform::kMillisecond;
using platform::Nanos;

// The program's port opened on a simulated line to `unit`, as after start-up.
struct OpenPort {
    explicit OpenPort(peers::WiredUnit& unit) : m(options(unit)), p(m) {
        p.lowLevel.calibrateDelayLoop();
        p.Com1Base = m.bios().peekWord(platform::BiosDataArea::kCom1Base);
        shell::openComPort(p);
    }
    static platform::TestMachineOptions options(peers::WiredUnit& unit) {
        platform::TestMachineOptions o;
        o.com1Factory = peers::onSimulatedLine(unit);
        return o;
    }
    platform::TestMachine m;
    VknProgram p;
    VknLinkProtocol link{p};
};

// A far end that answers each "F" it hears with the bytes given, and nothing else.
class PollAnswerer final : public peers::WiredUnit {
public:
    explicit PollAnswerer(std::vector<std::uint8_t> answer) : answer_(std::move(answer)) {}
    void hear(std::uint8_t byte, Nanos at, peers::UnitWire& wire) override {
        if (byte != 'F') return;
        for (std::uint8_t b : answer_) wire.send(b, at, false);
    }

private:
    std::vector<std::uint8_t> answer_;
};

TEST(VknPresencePoll, PresentOnlyForTwoBytesEndingInFFhOr04h) {
    const std::pair<std::vector<std::uint8_t>, bool> cases[] = {
        {{0x41, 0xFF}, true}, {{0x00, 0x04}, true},       {{'F', 0xFF}, true},
        {{0xFF}, false},      {{0x41, 0x42, 0xFF}, false}, {{0x41, 0x00}, false}, {{}, false},
    };
    for (const auto& [answer, present] : cases) {
        PollAnswerer unit(answer);
        OpenPort port(unit);
        EXPECT_EQ(port.link.pollPresence(), present) << answer.size();
    }
}

TEST(VknPresencePoll, BytesWaitingBeforeThePollDoNotCount) {
    peers::VknUnit unit;
    OpenPort port(unit);
    std::string stray = "X";  // echoed, and left waiting
    shell::sendSerialBytes(port.p, stray);
    for (int i = 0; i < 10; ++i) port.p.lowLevel.delayUnit();
    EXPECT_TRUE(port.link.pollPresence());
    EXPECT_EQ(port.link.text(), std::string("FF\xFF", 3));
}

// The end of a transfer takes the answer to its "F", so a poll right after it, as when the
// transfer ran into a new second, finds the unit.
TEST(VknPresencePoll, APollRightAfterTheEndOfATransferFindsTheUnit) {
    peers::VknUnit unit;
    OpenPort port(unit);
    port.link.beginRead();
    port.link.end();
    EXPECT_TRUE(port.link.pollPresence());
}

// The end takes the unit's answer as soon as it is in, so the configuration screen comes back
// right after the transfer, and an answer that comes late is still taken.
TEST(VknEnd, WaitsForTheAnswerOnlyUntilItIsIn) {
    const struct {
        Nanos slowAnswer;
        Nanos mostTaken;
        bool echoesOnTheirWay;
    } cases[] = {
        {0, 4 * kMillisecond, false},
        {3 * kMillisecond, 7 * kMillisecond, false},
        {0, 11 * kMillisecond, true},  // bytes sent just before, their echoes still coming
    };
    for (const auto& c : cases) {
        peers::VknUnit unit;
        OpenPort port(unit);
        port.link.beginRead();
        for (int i = 0; i < 10; ++i) port.p.lowLevel.delayUnit();
        std::string ignored;
        (void)shell::drainSerialBytes(port.p, ignored);
        std::string before = "AF\xFF";
        if (c.echoesOnTheirWay) shell::sendSerialBytes(port.p, before);
        unit.faults.slowAnswer = c.slowAnswer;
        const Nanos start = port.m.clock().now();
        port.link.end();
        EXPECT_EQ(port.link.text().substr(port.link.text().size() - 2), std::string("F\xFF", 2)) << c.slowAnswer;
        EXPECT_LE(port.m.clock().now() - start, c.mostTaken) << c.slowAnswer;
        EXPECT_TRUE(port.link.pollPresence()) << c.slowAnswer;
    }
}

TEST(VknEnd, AUnitThatDoesNotAnswerCostsEightUnits) {
    peers::VknUnit unit;
    unit.faults.silent = true;
    OpenPort port(unit);
    const Nanos start = port.m.clock().now();
    port.link.end();
    EXPECT_EQ(port.m.clock().now() - start, 8 * kMillisecond);
}

TEST(VknPresencePoll, AClosedPortFindsNothing) {
    peers::VknUnit unit;
    OpenPort port(unit);
    port.p.PortOpen = 0;
    EXPECT_FALSE(port.link.pollPresence());
    EXPECT_TRUE(unit.heard().empty());
}

// A far end that answers "E" with the given bytes, late by the given time.
class CapabilityAnswerer final : public peers::WiredUnit {
public:
    explicit CapabilityAnswerer(std::string answer, Nanos late = 0) : answer_(std::move(answer)), late_(late) {}
    void hear(std::uint8_t byte, Nanos at, peers::UnitWire& wire) override {
        if (byte != 'E') return;
        for (char b : answer_) wire.send(static_cast<std::uint8_t>(b), at + late_, false);
    }

private:
    std::string answer_;
    Nanos late_;
};

TEST(VknCapabilityQuery, NeedsA02hAnywhereInTheAnswer) {
    const std::pair<std::string, bool> cases[] = {
        {"E\x02", true}, {"\x30\x02", true}, {"AB\x02", true}, {"E\x01", false}, {"E", false}, {"", false},
    };
    for (const auto& [answer, programs] : cases) {
        CapabilityAnswerer unit(answer);
        OpenPort port(unit);
        EXPECT_EQ(port.link.programsRanges2And3(), programs) << answer.size();
    }
}

// A late answer is looked for as long as a read looks for its block (200 half units after the
// four units), and the query ends as soon as its 02h is in; a later one counts as none.
TEST(VknCapabilityQuery, WaitsForALateAnswerAsAReadWaitsForItsBlock) {
    struct Case {
        Nanos late;
        std::string answer;
        bool programs;
    };
    const Case cases[] = {
        {3 * kMillisecond, "\x02", true},   {3 * kMillisecond, "\x30\x02", true},
        {90 * kMillisecond, "\x02", true},  {3 * kMillisecond, "\x30\x01", false},
        {150 * kMillisecond, "\x02", false},
    };
    for (const Case& c : cases) {
        CapabilityAnswerer unit(c.answer, c.late);
        OpenPort port(unit);
        const Nanos start = port.m.clock().now();
        EXPECT_EQ(port.link.programsRanges2And3(), c.programs) << c.late;
        const Nanos took = port.m.clock().now() - start;
        // The query, its echo-free answer on the wire and a few half units of polling.
        if (c.programs) {
            EXPECT_LT(took, c.late + 10 * kMillisecond) << c.late;
        } else {
            EXPECT_GT(took, 100 * kMillisecond) << c.late;
        }
    }
}

// The time between two bytes heard, in delay units. A byte goes out the moment its pause
// ends, or when the byte before it is through, so a pause shorter than a byte does not show.
double unitsBetween(const peers::HeardByte& earlier, const peers::HeardByte& later) {
    return static_cast<double>(later.at - earlier.at) / static_cast<double>(kMillisecond);
}

TEST(VknExchanges, BeginsWriteAndReadBackABlockAsTheUnitExpects) {
    peers::VknUnit unit;
    OpenPort port(unit);
    port.link.beginWrite();
    port.link.writeBlock(command::WriteRadio, 7, 0x12, 0x34);
    port.link.awaitStore(command::WriteRadio);
    const std::optional<shell::BlockBytes> back = port.link.readBack(command::WriteRadio, 7);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (shell::BlockBytes{0x12, 0x34}));
    EXPECT_EQ(port.link.text(), std::string("\x07\x07\x12\x34", 4));

    const auto& heard = unit.heard();
    ASSERT_EQ(heard.size(), 7u);
    const std::string values = {char(heard[0].value), char(heard[1].value), char(heard[2].value), char(heard[3].value),
                                char(heard[4].value), char(heard[5].value), char(heard[6].value)};
    EXPECT_EQ(values, std::string("BW\x07\x12\x34R\x07", 7));
    // "B", four units; the block one unit between its bytes; 170 units to store; "R", four
    // units, the block number.
    EXPECT_GE(unitsBetween(heard[0], heard[1]), 4);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_GE(unitsBetween(heard[i], heard[i + 1]), 1) << i;
    EXPECT_GE(unitsBetween(heard[4], heard[5]), 170);
    EXPECT_GE(unitsBetween(heard[5], heard[6]), 4);
    EXPECT_EQ(unit.radioMemory[14], 0x12);
    EXPECT_EQ(unit.radioMemory[15], 0x34);
}

TEST(VknExchanges, TheUnitsOwnMemoryGetsSeventyUnitsToStore) {
    peers::VknUnit unit;
    OpenPort port(unit);
    port.link.beginWrite();
    port.link.writeBlock(command::WriteUnit, 60, 0xAB, 0xCD);
    port.link.awaitStore(command::WriteUnit);
    EXPECT_EQ(port.link.readBack(command::WriteUnit, 60), (shell::BlockBytes{0xAB, 0xCD}));
    const auto& heard = unit.heard();
    ASSERT_EQ(heard.size(), 7u);
    EXPECT_EQ(heard[5].value, 'U');
    EXPECT_GE(unitsBetween(heard[4], heard[5]), 70);
    EXPECT_LT(unitsBetween(heard[4], heard[5]), 170);
    EXPECT_EQ(unit.unitMemory[120], 0xAB);
}

TEST(VknExchanges, ReadBeginsWithTwoBsAndEndsWithF) {
    peers::VknUnit unit;
    unit.radioMemory[126] = 0x5A;
    unit.radioMemory[127] = 0xA5;
    OpenPort port(unit);
    port.link.beginRead();
    EXPECT_EQ(port.link.readBlock(command::ReadRadio, 63), (shell::BlockBytes{0x5A, 0xA5}));
    port.link.end();
    const auto& heard = unit.heard();
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_EQ(std::string({char(heard[0].value), char(heard[1].value), char(heard[2].value), char(heard[3].value),
                           char(heard[4].value)}),
              "BBR?F");
    EXPECT_GE(unitsBetween(heard[0], heard[1]), 1);
    EXPECT_GE(unitsBetween(heard[2], heard[3]), 4);
    EXPECT_FALSE(unit.inTransfer());
}

// Answers judged by their length: a read takes exactly four characters, a read-back also
// needs the block number twice.
TEST(VknExchanges, AnAnswerOfTheWrongLengthIsNoBlock) {
    struct Case {
        const char* name;
        std::function<void(peers::VknUnit&)> fault;
    };
    const Case cases[] = {
        {"dropped byte", [](peers::VknUnit& u) { u.faults.dropByte = {1, -1}; }},
        {"no echo", [](peers::VknUnit& u) { u.faults.noEcho = true; }},
        {"silent", [](peers::VknUnit& u) { u.faults.silent = true; }},
        {"too slow", [](peers::VknUnit& u) { u.faults.slowAnswer = 400 * kMillisecond; }},
    };
    for (const Case& c : cases) {
        peers::VknUnit unit;
        OpenPort port(unit);
        port.link.beginRead();
        c.fault(unit);
        EXPECT_FALSE(port.link.readBlock(command::ReadRadio, 1)) << c.name;
        port.link.beginWrite();
        EXPECT_FALSE(port.link.readBack(command::WriteRadio, 1)) << c.name;
    }
}

TEST(VknExchanges, AFarEndThatNeverStopsSendingFailsTheBlocks) {
    peers::VknUnit unit;
    OpenPort port(unit);
    unit.faults.babbleAfter = static_cast<long>(unit.heard().size()) + 1;
    port.link.beginWrite();
    const Nanos start = port.m.clock().now();
    // Four characters may come, but never the same two bytes twice.
    EXPECT_NE(port.link.readBlock(command::ReadRadio, 0), port.link.readBlock(command::ReadRadio, 0));
    port.link.writeBlock(command::WriteRadio, 0, 1, 2);
    port.link.awaitStore(command::WriteRadio);
    // What piled up while the unit was given its time to store is more than a drain takes.
    EXPECT_FALSE(port.link.readBack(command::WriteRadio, 0));
    EXPECT_FALSE(port.link.pollPresence());
    EXPECT_LT(port.m.clock().now() - start, platform::kSecond);
}

}  // namespace
}  // namespace tavo::vkn
