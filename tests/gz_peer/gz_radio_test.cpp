// The simulated GZ radio driven byte by byte over a simulated line in virtual time, as the
// program's UART would drive it: the exact bytes back and when they arrive.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "peers/gz_radio.h"
#include "platform/virtual_clock.h"

namespace tavo::peers {
namespace {

using platform::kMillisecond;
using platform::LineSettings;

constexpr Nanos kUnit = kMillisecond;
constexpr Nanos kBt = GzRadio::kByteTime;

LineSettings line8N(int stopBits) {
    LineSettings s;
    s.stopBits = stopBits;
    return s;
}

struct Arrival {
    std::uint8_t value;
    Nanos at;
    bool lineError;
};

// The program's end of the line: a UART that sends one byte at a time and collects what
// arrives, in virtual time.
class RadioOnLine {
public:
    explicit RadioOnLine(LineSettings settings = line8N(2))
        : settings_(settings), backend_(onSimulatedLine(radio, &line)(clock)) {
        backend_->setLineSettings(settings);
    }

    // The byte starts on the wire pause after the previous one has crossed; returns when it
    // has crossed, which is when the radio hears it.
    Nanos send(std::uint8_t byte, Nanos pause = kUnit) {
        waitFor(pause);
        const Nanos done = clock.now() + settings_.byteTime();
        backend_->transmit(byte, done);
        waitUntil(done);
        return done;
    }
    void waitFor(Nanos duration) { waitUntil(clock.now() + duration); }
    void waitUntil(Nanos deadline) {
        for (Nanos next = backend_->nextEventTime(); next <= deadline; next = backend_->nextEventTime()) {
            clock.sleepUntil(next);
            while (std::optional<platform::ReceivedByte> byte = backend_->receive())
                got.push_back({byte->value, clock.now(), byte->framingError});
        }
        clock.sleepUntil(deadline);
    }
    std::vector<std::uint8_t> values() const {
        std::vector<std::uint8_t> v;
        for (const Arrival& a : got) v.push_back(a.value);
        return v;
    }

    platform::VirtualClock clock;
    GzRadio radio;
    platform::SimulatedLine* line = nullptr;
    std::vector<Arrival> got;

private:
    LineSettings settings_;
    std::unique_ptr<platform::SerialBackend> backend_;
};

std::vector<std::uint8_t> heardValues(const GzRadio& radio) {
    std::vector<std::uint8_t> v;
    for (const HeardByte& h : radio.heard()) v.push_back(h.value);
    return v;
}

struct TimingCase {
    const char* name;
    Nanos slowAnswer;
    int lineStopBits;
};

void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class GzRadioTiming : public testing::TestWithParam<TimingCase> {};

// Echoes leave as soon as a byte is in; the answers follow at the radio's own 9600 8N2 pace
// (even on a line set to one stop bit), slowAnswer later when the radio is slow.
TEST_P(GzRadioTiming, EchoesAtOnceAndAnswersAtItsOwnPace) {
    const TimingCase& c = GetParam();
    RadioOnLine l(line8N(c.lineStopBits));
    const Nanos lineBt = line8N(c.lineStopBits).byteTime();
    l.radio.faults.slowAnswer = c.slowAnswer;
    l.radio.storeTime = 0;
    for (std::size_t i = 0; i < GzRadio::kMemorySize; ++i) l.radio.memory[i] = static_cast<std::uint8_t>(3 * i + 1);

    const Nanos poll = l.send('6', 0);
    l.waitFor(50 * kMillisecond);
    ASSERT_EQ(l.got.size(), 2u);
    EXPECT_EQ(l.got[0].value, '6');
    EXPECT_EQ(l.got[0].at, poll + lineBt);
    EXPECT_EQ(l.got[1].value, 0xFF);
    EXPECT_EQ(l.got[1].at, std::max(poll + c.slowAnswer, poll + kBt) + lineBt);

    // readRadioWord: 'R', a pause and a drain, then the block number.
    l.got.clear();
    const Nanos command = l.send('R');
    const Nanos block = l.send(9, 2500 * platform::kMicrosecond);
    l.waitFor(50 * kMillisecond);
    ASSERT_EQ(l.got.size(), 4u);
    EXPECT_EQ(l.values(), (std::vector<std::uint8_t>{'R', 9, 55, 58}));
    EXPECT_EQ(l.got[0].at, command + lineBt);
    EXPECT_EQ(l.got[1].at, block + lineBt);
    EXPECT_EQ(l.got[2].at, std::max(block + c.slowAnswer, block + kBt) + lineBt);
    EXPECT_EQ(l.got[3].at, l.got[2].at + kBt);

    const auto& heard = l.radio.heard();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].at, poll);
    EXPECT_EQ(heard[1].at, command);
    EXPECT_EQ(heard[2].at, block);
}

INSTANTIATE_TEST_SUITE_P(Answers, GzRadioTiming,
                         testing::Values(TimingCase{"Prompt", 0, 2}, TimingCase{"Slow", 7 * kMillisecond, 2},
                                         TimingCase{"PromptOnALineOfOneStopBit", 0, 1}),
                         [](const testing::TestParamInfo<TimingCase>& param) { return std::string(param.param.name); });

TEST(GzRadio, AWrittenBlockIsStoredAndReadBackAtTwiceItsNumber) {
    RadioOnLine l;
    l.radio.storeTime = 0;
    l.send('W', 0);
    l.send(5);
    l.send(0x12);
    l.send(0x34);
    l.waitFor(10 * kMillisecond);
    EXPECT_EQ(l.values(), (std::vector<std::uint8_t>{'W', 5, 0x12, 0x34}));
    std::array<std::uint8_t, GzRadio::kMemorySize> expected{};
    expected[10] = 0x12;
    expected[11] = 0x34;
    EXPECT_EQ(l.radio.memory, expected);
    EXPECT_EQ(l.radio.blockWrites(), 1);

    // Block numbers count modulo 64, so every byte a program sends names a block.
    for (std::size_t i = 0; i < GzRadio::kMemorySize; ++i) l.radio.memory[i] = static_cast<std::uint8_t>(i);
    const std::pair<int, int> blockAndFirstByte[] = {{0, 0}, {5, 10}, {63, 126}, {64, 0}, {127, 126}, {255, 126}};
    for (const auto& [block, first] : blockAndFirstByte) {
        SCOPED_TRACE(block);
        l.got.clear();
        l.send('R');
        l.send(static_cast<std::uint8_t>(block), 2500 * platform::kMicrosecond);
        l.waitFor(10 * kMillisecond);
        EXPECT_EQ(l.values(), (std::vector<std::uint8_t>{'R', static_cast<std::uint8_t>(block),
                                                         static_cast<std::uint8_t>(first),
                                                         static_cast<std::uint8_t>(first + 1)}));
    }
}

// While it stores a block the radio hears nothing: no echo, no answer, and the byte does not
// start a command. From the end of the store time on it answers again.
TEST(GzRadio, IsDeafWhileItStoresABlock) {
    for (const Nanos heardAfterStoreEnd : {Nanos{-1}, Nanos{0}}) {
        SCOPED_TRACE(heardAfterStoreEnd);
        RadioOnLine l;
        l.radio.storeTime = 70 * kMillisecond;
        l.send('W', 0);
        l.send(1);
        l.send(0xA5);
        const Nanos stored = l.send(0x5A);
        l.waitFor(5 * kMillisecond);
        EXPECT_EQ(l.radio.memory[2], 0xA5);
        EXPECT_EQ(l.radio.memory[3], 0x5A);

        l.got.clear();
        const Nanos heard = stored + l.radio.storeTime + heardAfterStoreEnd;
        EXPECT_EQ(l.send('6', heard - kBt - l.clock.now()), heard);
        l.waitFor(10 * kMillisecond);
        const std::vector<std::uint8_t> answer = {'6', 0xFF};
        EXPECT_EQ(l.values(), heardAfterStoreEnd < 0 ? std::vector<std::uint8_t>{} : answer);
        EXPECT_EQ(l.radio.heard().size(), 5u);
    }
}

// One exchange of each kind, 100 ms apart: the poll, the write of block 3, two reads of it.
const std::vector<std::vector<std::uint8_t>> kScript = {{'6'}, {'W', 3, 0xAA, 0x55}, {'R', 3}, {'R', 3}};

// A byte the radio sends back; wrong: any value but this one.
struct Back {
    std::uint8_t value;
    bool lineError = false;
    bool wrong = false;
};
Back wrong(std::uint8_t value) { return {value, false, true}; }
Back marked(std::uint8_t value) { return {value, true, false}; }

struct FaultCase {
    const char* name;
    void (*set)(GzRadio&);
    std::vector<Back> back;
    bool stored;
    std::size_t heard;  // how many of the script's bytes the radio heard
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class GzRadioFault : public testing::TestWithParam<FaultCase> {};

TEST_P(GzRadioFault, AnswersTheScriptAsTheFaultMakesIt) {
    const FaultCase& c = GetParam();
    RadioOnLine l;
    l.radio.storeTime = 10 * kMillisecond;
    c.set(l.radio);
    std::vector<std::uint8_t> sent;
    for (const auto& exchange : kScript) {
        l.waitFor(100 * kMillisecond);
        for (std::uint8_t byte : exchange) {
            l.send(byte);
            sent.push_back(byte);
        }
    }
    l.waitFor(100 * kMillisecond);

    ASSERT_EQ(l.got.size(), c.back.size()) << testing::PrintToString(l.values());
    for (std::size_t i = 0; i < c.back.size(); ++i) {
        SCOPED_TRACE(i);
        if (c.back[i].wrong) {
            EXPECT_NE(l.got[i].value, c.back[i].value);
        } else {
            EXPECT_EQ(l.got[i].value, c.back[i].value);
        }
        EXPECT_EQ(l.got[i].lineError, c.back[i].lineError);
    }
    EXPECT_EQ(l.radio.memory[6] == 0xAA && l.radio.memory[7] == 0x55, c.stored);
    sent.resize(c.heard);
    EXPECT_EQ(heardValues(l.radio), sent);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, GzRadioFault,
    testing::Values(
        FaultCase{"None", [](GzRadio&) {},
                  {{'6'}, {0xFF}, {'W'}, {3}, {0xAA}, {0x55}, {'R'}, {3}, {0xAA}, {0x55}, {'R'}, {3}, {0xAA}, {0x55}},
                  true, 9},
        FaultCase{"Silent", [](GzRadio& r) { r.faults.silent = true; }, {}, false, 0},
        FaultCase{"NoEcho", [](GzRadio& r) { r.faults.noEcho = true; },
                  {{0xFF}, {0xAA}, {0x55}, {0xAA}, {0x55}}, true, 9},
        FaultCase{"PollOnly", [](GzRadio& r) { r.faults.answersPollOnly = true; }, {{'6'}, {0xFF}}, false, 9},
        // The first read has its first byte wrong, the second its second: the copies disagree.
        FaultCase{"CorruptByte", [](GzRadio& r) { r.faults.corruptByte = {1, 2}; },
                  {{'6'}, {0xFF}, {'W'}, {3}, {0xAA}, {0x55}, {'R'}, {3}, wrong(0xAA), {0x55}, {'R'}, {3}, {0xAA},
                   wrong(0x55)},
                  true, 9},
        FaultCase{"LineError", [](GzRadio& r) { r.faults.lineError = {2, 1}; },
                  {{'6'}, {0xFF}, {'W'}, {3}, {0xAA}, {0x55}, {'R'}, {3}, {0xAA}, {0x55}, {'R'}, {3}, marked(0xAA),
                   {0x55}},
                  true, 9},
        FaultCase{"DropByte", [](GzRadio& r) { r.faults.dropByte = {1, 1}; },
                  {{'6'}, {0xFF}, {'W'}, {3}, {0xAA}, {0x55}, {'R'}, {3}, {0xAA}, {'R'}, {3}, {0xAA}, {0x55}}, true,
                  9},
        // The line goes dead as the write begins: nothing more crosses either way.
        FaultCase{"DisconnectAfter", [](GzRadio& r) { r.faults.disconnectAfter = 2; }, {{'6'}, {0xFF}}, false, 2},
        FaultCase{"OtherPollAnswer", [](GzRadio& r) { r.pollAnswer = {0xFE}; },
                  {{'6'}, {0xFE}, {'W'}, {3}, {0xAA}, {0x55}, {'R'}, {3}, {0xAA}, {0x55}, {'R'}, {3}, {0xAA}, {0x55}},
                  true, 9},
        FaultCase{"LongerPollAnswer", [](GzRadio& r) { r.pollAnswer = {0xFF, 0x00}; },
                  {{'6'}, {0xFF}, {0x00}, {'W'}, {3}, {0xAA}, {0x55}, {'R'}, {3}, {0xAA}, {0x55}, {'R'}, {3},
                   {0xAA}, {0x55}},
                  true, 9},
        // Storing takes longer than the pause before the first read: that read goes unheard.
        FaultCase{"SlowStore", [](GzRadio& r) { r.storeTime = 150 * kMillisecond; },
                  {{'6'}, {0xFF}, {'W'}, {3}, {0xAA}, {0x55}, {'R'}, {3}, {0xAA}, {0x55}}, true, 9}),
    [](const testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

class GzRadioBabble : public testing::TestWithParam<int> {};

// From the byte that sets it off the radio answers nothing and keeps the line full, one byte
// after the other as fast as the line carries them, the values counting up.
TEST_P(GzRadioBabble, NeverStopsSendingAndAnswersNothing) {
    RadioOnLine l(line8N(GetParam()));
    const Nanos lineBt = line8N(GetParam()).byteTime();
    l.radio.faults.babbleAfter = 2;
    l.send('6', 0);
    l.waitFor(20 * kMillisecond);
    ASSERT_EQ(l.values(), (std::vector<std::uint8_t>{'6', 0xFF}));

    l.got.clear();
    const Nanos start = l.send('6');
    l.send('W');
    l.send(0);
    l.send(0x11);
    l.send(0x22);
    l.waitFor(10 * platform::kSecond);
    EXPECT_TRUE(l.radio.babbling());
    EXPECT_EQ(l.radio.heard().size(), 6u);
    EXPECT_EQ(l.radio.memory[0], 0);
    EXPECT_EQ(l.radio.pollsAnswered(), 1);

    ASSERT_FALSE(l.got.empty());
    EXPECT_EQ(l.got.front().at, start + lineBt);
    for (std::size_t i = 0; i < l.got.size(); ++i) {
        ASSERT_EQ(l.got[i].value, static_cast<std::uint8_t>(i)) << i;
        if (i > 0) {
            ASSERT_EQ(l.got[i].at - l.got[i - 1].at, lineBt) << i;
        }
    }
    EXPECT_GT(l.got.back().at + lineBt, l.clock.now());  // still going
}

INSTANTIATE_TEST_SUITE_P(LineStopBits, GzRadioBabble, testing::Values(2, 1),
                         [](const testing::TestParamInfo<int>& param) {
                             return "StopBits" + std::to_string(param.param);
                         });

}  // namespace
}  // namespace tavo::peers
