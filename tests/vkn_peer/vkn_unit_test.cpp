// The simulated programmer unit, driven byte by byte over its simulated line the way the VKN
// program drives it: what comes back, when, and what the unit stores.
#include "peers/vkn_unit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/manual_clock.h"
#include "platform/test_machine.h"

namespace tavo::peers {
namespace {

using platform::kMillisecond;
using platform::kSecond;
using Bytes = std::vector<std::uint8_t>;

constexpr Nanos kByte = 1'145'833;  // 11 bits at 9600 baud
constexpr Nanos kUnit = kMillisecond;

struct Arrival {
    std::uint8_t value;
    Nanos at;
    bool lineError;
};

// The PC's end of the line: bytes written at the present moment cross one after another, and
// whatever the unit sent has arrived once the clock has come to it.
class Link {
public:
    Link() {
        backend_ = onSimulatedLine(unit, &line)(clock);
        backend_->setLineSettings({9600, 8, 'N', 2});
    }

    void send(std::uint8_t byte) {
        const Nanos start = std::max(clock.now(), lineFreeAt_);
        lineFreeAt_ = start + kByte;
        backend_->transmit(byte, lineFreeAt_);
    }
    void wait(Nanos time) { clock.advance(time); }
    std::vector<Arrival> collect() {
        std::vector<Arrival> got;
        while (auto byte = backend_->receive()) got.push_back({byte->value, clock.now(), byte->anyError()});
        return got;
    }
    Bytes collectValues() {
        Bytes values;
        for (const Arrival& a : collect()) values.push_back(a.value);
        return values;
    }
    // Each byte one delay unit after the one before, as the program's exchanges space them,
    // then time for every answer; what came back.
    Bytes exchange(const Bytes& bytes) {
        for (std::uint8_t byte : bytes) {
            send(byte);
            wait(kUnit);
        }
        wait(20 * kMillisecond);
        return collectValues();
    }
    // Block write: the command, the block number and the two bytes, one delay unit apart;
    // the echoes are left on the line.
    void writeBlock(std::uint8_t command, std::uint8_t block, std::uint8_t first, std::uint8_t second) {
        for (std::uint8_t byte : {command, block, first}) {
            send(byte);
            wait(kUnit);
        }
        send(second);
    }
    // Block read the moment the call comes: the command, four delay units, the block number;
    // what came back after the block number.
    Bytes readBlock(std::uint8_t command, std::uint8_t block) {
        send(command);
        wait(4 * kUnit);
        collect();
        return exchange({block});
    }
    Nanos nextArrival() const { return backend_->nextEventTime(); }
    // When each byte still on its way arrives, the clock moving to each in turn.
    std::vector<Nanos> arrivalTimes() {
        std::vector<Nanos> times;
        for (Nanos next = nextArrival(); next != platform::kNever; next = nextArrival()) {
            clock.advance(next - clock.now());
            for (const Arrival& a : collect()) times.push_back(a.at);
        }
        return times;
    }

    platform::testing::ManualClock clock;
    VknUnit unit;
    platform::SimulatedLine* line = nullptr;

private:
    std::unique_ptr<platform::SerialBackend> backend_;
    Nanos lineFreeAt_ = 0;
};

// Distinct contents, so a byte from the wrong memory or the wrong block shows.
void fillMemories(VknUnit& unit) {
    for (std::size_t i = 0; i < VknUnit::kMemorySize; ++i) {
        unit.radioMemory[i] = static_cast<std::uint8_t>(i);
        unit.unitMemory[i] = static_cast<std::uint8_t>(0x80 + i);
    }
}

struct ExchangeCase {
    std::string name;
    Bytes sent;
    Bytes back;
};

void PrintTo(const ExchangeCase& c, std::ostream* os) { *os << c.name; }

class VknUnitExchanges : public ::testing::TestWithParam<ExchangeCase> {};

TEST_P(VknUnitExchanges, AnswerWithTheseBytes) {
    Link link;
    fillMemories(link.unit);
    EXPECT_EQ(link.exchange(GetParam().sent), GetParam().back);
}

INSTANTIATE_TEST_SUITE_P(
    EachCommand, VknUnitExchanges,
    ::testing::Values(
        ExchangeCase{"PresencePoll", {'F'}, {'F', 0xFF}},
        ExchangeCase{"CapabilityQuery", {'E'}, {'E', 0x02}},
        ExchangeCase{"Begin", {'B'}, {'B'}},
        ExchangeCase{"BeginForARead", {'B', 'B'}, {'B', 'B'}},
        ExchangeCase{"ReadRadioBlock", {'B', 'R', 5}, {'B', 'R', 5, 10, 11}},
        ExchangeCase{"ReadUnitBlock", {'B', 'U', 63}, {'B', 'U', 63, 0xFE, 0xFF}},
        ExchangeCase{"WriteIsEchoedOnly", {'B', 'W', 7, 0x46, 0x45}, {'B', 'W', 7, 0x46, 0x45}},
        ExchangeCase{"BlockPastTheMemoryIsEchoedOnly", {'B', 'R', 64}, {'B', 'R', 64}},
        ExchangeCase{"ReadOutsideATransfer", {'R', 5}, {'R', 5}},
        ExchangeCase{"ReadAfterTheEnd", {'B', 'F', 'R', 5}, {'B', 'F', 0xFF, 'R', 5}},
        ExchangeCase{"UnknownByte", {'x'}, {'x'}}),
    [](const auto& p) { return p.param.name; });

TEST(VknUnit, EchoAndAnswerFollowEachByteAtLineSpeed) {
    Link link;
    fillMemories(link.unit);
    // The echo comes one byte time after the byte crossed, each answer byte one byte time
    // after the byte before it.
    link.send('F');
    EXPECT_EQ(link.arrivalTimes(), (std::vector<Nanos>{2 * kByte, 3 * kByte}));
    EXPECT_EQ(link.unit.heard().back().at, kByte);

    link.exchange({'B', 'R'});
    const Nanos sentAt = link.clock.now();
    link.send(9);
    std::vector<Nanos> arrivals = link.arrivalTimes();
    for (Nanos& at : arrivals) at -= sentAt;
    EXPECT_EQ(arrivals, (std::vector<Nanos>{2 * kByte, 3 * kByte, 4 * kByte}));
}

TEST(VknUnit, RecordsEveryByteHeardWithTheTimeItHadCrossed) {
    Link link;
    link.send('B');
    link.wait(4 * kUnit);
    link.send('W');
    link.wait(kUnit);
    link.send(3);
    const std::vector<HeardByte>& heard = link.unit.heard();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].value, 'B');
    EXPECT_EQ(heard[0].at, kByte);
    EXPECT_EQ(heard[1].at, 4 * kUnit + kByte);
    // Written while 'W' was still on the wire: it follows it.
    EXPECT_EQ(heard[2].at, 4 * kUnit + 2 * kByte);
}

TEST(VknUnit, WritesStoreIntoTheirOwnMemoryAndReadBack) {
    Link link;
    fillMemories(link.unit);
    const VknUnit::Memory unitBefore = link.unit.unitMemory;
    link.exchange({'B'});
    link.writeBlock('W', 60, 0x12, 0x34);
    link.wait(170 * kUnit);
    EXPECT_EQ(link.readBlock('R', 60), (Bytes{60, 0x12, 0x34}));
    EXPECT_EQ(link.unit.unitMemory, unitBefore);

    link.writeBlock('D', 0, 0xAB, 0xCD);
    link.wait(70 * kUnit);
    EXPECT_EQ(link.readBlock('U', 0), (Bytes{0, 0xAB, 0xCD}));
    EXPECT_EQ(link.unit.radioMemory[0], 0);

    ASSERT_EQ(link.unit.stores().size(), 2u);
    EXPECT_EQ(link.unit.stores()[0].memory, VknMemory::Radio);
    EXPECT_EQ(link.unit.stores()[0].block, 60);
    EXPECT_EQ(link.unit.stores()[1].memory, VknMemory::Unit);
    EXPECT_EQ(link.unit.stores()[1].bytes, (std::array<std::uint8_t, 2>{0xAB, 0xCD}));
}

TEST(VknUnit, WritesOutsideATransferOrPastTheMemoryStoreNothing) {
    Link link;
    link.writeBlock('W', 1, 0, 0);
    link.exchange({'B', 'F'});
    link.writeBlock('D', 1, 0, 0);
    link.exchange({'B'});
    link.writeBlock('W', 64, 0, 0);
    EXPECT_TRUE(link.unit.stores().empty());
    EXPECT_EQ(link.unit.radioMemory, VknUnit::factoryMemory());
    EXPECT_EQ(link.unit.unitMemory, VknUnit::factoryMemory());
}

// While a block is being stored the unit hears nothing: a read-back that comes before the
// store time has passed is lost; the block stays stored all the same.
struct StoreCase {
    std::string name;
    std::uint8_t write, read;
    Nanos storeTime;  // 0: the unit's default
    Nanos pause;
    bool readBack;
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class VknUnitStoreTime : public ::testing::TestWithParam<StoreCase> {};

TEST_P(VknUnitStoreTime, DecidesWhetherTheReadBackIsHeard) {
    const StoreCase& c = GetParam();
    Link link;
    if (c.storeTime > 0) (c.write == 'W' ? link.unit.radioStoreTime : link.unit.unitStoreTime) = c.storeTime;
    link.exchange({'B'});
    link.writeBlock(c.write, 4, 0x5A, 0xA5);
    link.wait(c.pause);
    EXPECT_EQ(link.readBlock(c.read, 4), c.readBack ? (Bytes{4, 0x5A, 0xA5}) : Bytes{});
    EXPECT_EQ(link.unit.memory(c.write == 'W' ? VknMemory::Radio : VknMemory::Unit)[8], 0x5A);
}

INSTANTIATE_TEST_SUITE_P(
    PauseAgainstStore, VknUnitStoreTime,
    ::testing::Values(StoreCase{"RadioAfterTheWritePause", 'W', 'R', 0, 170 * kUnit, true},
                      StoreCase{"RadioTooSoon", 'W', 'R', 0, 100 * kUnit, false},
                      StoreCase{"RadioSlowerThanThePause", 'W', 'R', 200 * kMillisecond, 170 * kUnit, false},
                      StoreCase{"UnitAfterTheDownloadPause", 'D', 'U', 0, 70 * kUnit, true},
                      StoreCase{"UnitTooSoon", 'D', 'U', 0, 30 * kUnit, false},
                      StoreCase{"UnitSlowerThanThePause", 'D', 'U', 90 * kMillisecond, 70 * kUnit, false}),
    [](const auto& p) { return p.param.name; });

TEST(VknUnit, WithoutTheRange23CapabilityAnswersTheQueryWithout02h) {
    Link link;
    link.unit.programsRanges23 = false;
    const Bytes answer = link.exchange({'E'});
    EXPECT_EQ(answer, (Bytes{'E', VknUnit::kProgramsRange1Only}));
}

// Each fault against the poll and a block read of block 2 (radio bytes 4 and 5).
struct FaultCase {
    std::string name;
    std::function<void(VknFaults&)> set;
    Bytes poll, read;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class VknUnitFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(VknUnitFaults, ChangeTheAnswers) {
    Link link;
    fillMemories(link.unit);
    GetParam().set(link.unit.faults);
    EXPECT_EQ(link.exchange({'F'}), GetParam().poll);
    link.exchange({'B'});
    EXPECT_EQ(link.readBlock('R', 2), GetParam().read);
    EXPECT_EQ(link.unit.heard().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    EachSwitch, VknUnitFaults,
    ::testing::Values(FaultCase{"None", [](VknFaults&) {}, {'F', 0xFF}, {2, 4, 5}},
                      FaultCase{"Silent", [](VknFaults& f) { f.silent = true; }, {}, {}},
                      FaultCase{"NoEcho", [](VknFaults& f) { f.noEcho = true; }, {0xFF}, {4, 5}},
                      FaultCase{"PollOnly", [](VknFaults& f) { f.answersPollOnly = true; }, {'F', 0xFF}, {}},
                      FaultCase{"DroppedByte", [](VknFaults& f) { f.dropByte = {1, 1}; }, {'F', 0xFF}, {2, 4}},
                      FaultCase{"CorruptedByte", [](VknFaults& f) { f.corruptByte = {1, 1}; }, {'F', 0xFF},
                                {2, 4 ^ 37, 5}}),
    [](const auto& p) { return p.param.name; });

TEST(VknUnit, FaultWindowsCountBlockReplies) {
    Link link;
    fillMemories(link.unit);
    link.unit.faults.corruptByte = {2, 2};
    link.unit.faults.dropByte = {5, -1};
    link.exchange({'B'});
    std::vector<Bytes> replies;
    for (int i = 0; i < 6; ++i) replies.push_back(link.readBlock('U', 1));
    const Bytes good{1, 0x82, 0x83};
    EXPECT_EQ(replies[0], good);
    EXPECT_NE(replies[1], good);
    EXPECT_NE(replies[2], good);
    EXPECT_NE(replies[1], replies[2]);  // two bad copies never agree
    EXPECT_EQ(replies[3], good);
    EXPECT_EQ(replies[4], (Bytes{1, 0x82}));
    EXPECT_EQ(replies[5], (Bytes{1, 0x82}));
    EXPECT_EQ(link.unit.blockReplies(), 6);
}

TEST(VknUnit, LineErrorMarksTheFirstDataByte) {
    Link link;
    link.unit.faults.lineError = {1, 1};
    link.exchange({'B', 'R'});
    link.send(0);
    link.wait(10 * kMillisecond);
    std::vector<bool> errors;
    for (const Arrival& a : link.collect()) errors.push_back(a.lineError);
    EXPECT_EQ(errors, (std::vector<bool>{false, true, false}));
}

TEST(VknUnit, SlowAnswerDelaysTheAnswerButNotTheEcho) {
    Link link;
    link.unit.faults.slowAnswer = 5 * kMillisecond;
    link.send('F');
    link.wait(3 * kByte);
    EXPECT_EQ(link.collectValues(), (Bytes{'F'}));
    link.wait(5 * kMillisecond);
    EXPECT_EQ(link.collectValues(), (Bytes{0xFF}));
}

TEST(VknUnit, DisconnectAfterHangsUpAtThatByte) {
    Link link;
    link.unit.faults.disconnectAfter = 3;
    EXPECT_EQ(link.exchange({'F', 'E'}), (Bytes{'F', 0xFF, 'E', 0x02}));
    EXPECT_EQ(link.exchange({'F', 'F'}), Bytes{});
    EXPECT_TRUE(link.unit.hungUp());
    EXPECT_EQ(link.unit.heard().size(), 3u);
}

TEST(VknUnit, BabblerSendsWithoutEndWhetherOrNotThePcSpeaks) {
    Link link;
    link.unit.faults.babbleAfter = static_cast<long>(link.unit.heard().size()) + 1;
    link.send('F');
    link.wait(kSecond);
    Bytes first = link.collectValues();
    // One byte time after another since the poll crossed, counting up.
    EXPECT_EQ(first.size(), static_cast<std::size_t>((kSecond - kByte) / kByte));
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], static_cast<std::uint8_t>(i)) << i;

    // Silence from the PC for a long time: the stream goes on, and the clock can see the next
    // byte coming.
    link.wait(30 * kSecond);
    EXPECT_GT(link.collectValues().size(), 20'000u);
    EXPECT_GT(link.nextArrival(), link.clock.now());
    EXPECT_LE(link.nextArrival(), link.clock.now() + kByte);
    EXPECT_EQ(link.exchange({'F'}).size(), static_cast<std::size_t>((kUnit + 20 * kMillisecond) / kByte));
}

constexpr std::uint16_t kData = platform::Machine::kCom1Port, kLineControl = kData + 3, kLineStatus = kData + 5;

// Attached to COM1 of a test machine, as a program's test attaches it, and reached through
// the UART's registers.
TEST(VknUnit, AnswersOnComOneOfATestMachine) {
    VknUnit unit;
    platform::TestMachineOptions options;
    options.com1Factory = onSimulatedLine(unit);
    platform::TestMachine machine(std::move(options));
    Bytes poll, stream;
    machine.run([&](platform::Machine& pc) {
        pc.outp(kLineControl, 0x80);  // 9600 baud: divisor 12
        pc.outp(kData, 12);
        pc.outp(kData + 1, 0);
        pc.outp(kLineControl, 0x07);  // 8 data bits, no parity, 2 stop bits
        const auto collectFor = [&pc](Nanos time, Bytes& into) {
            const Nanos until = pc.clock().now() + time;
            while (pc.clock().now() < until) {
                if (pc.inp(kLineStatus) & 0x01) into.push_back(pc.inp(kData));
                else pc.clock().waitForInput(until, platform::WakeKind::Serial);
            }
        };
        pc.outp(kData, 'F');
        collectFor(20 * kMillisecond, poll);
        unit.faults.babbleAfter = static_cast<long>(unit.heard().size()) + 1;
        pc.outp(kData, 'F');
        collectFor(kSecond, stream);
    });
    EXPECT_EQ(poll, (Bytes{'F', 0xFF}));
    EXPECT_EQ(stream.size(), static_cast<std::size_t>((kSecond - kByte) / kByte));
    EXPECT_EQ(stream.back(), static_cast<std::uint8_t>(stream.size() - 1));
}

}  // namespace
}  // namespace tavo::peers
