// The link driver against simulated QD units in virtual time: the probe, the wire sequences
// of a bank selection, a block read and a block write, the retry limits and the faults.
#include <gtest/gtest.h>

#include <vector>

#include "lowlevel/low_level_support.h"
#include "peers/gz_radio.h"
#include "peers/qd_unit.h"
#include "platform/test_machine.h"

namespace tavo::lowlevel {
namespace {

using peers::QdUnit;
using peers::QdVariant;
using platform::kMillisecond;
using platform::Nanos;

constexpr std::uint16_t kCom1 = 0x3F8;
const Nanos kByteTime = [] {
    platform::LineSettings s;
    s.stopBits = 2;
    return s.byteTime();
}();

std::vector<std::uint8_t> values(const std::vector<peers::HeardByte>& heard, std::size_t from = 0,
                                 std::size_t count = SIZE_MAX) {
    std::vector<std::uint8_t> v;
    for (std::size_t i = from; i < heard.size() && v.size() < count; ++i) v.push_back(heard[i].value);
    return v;
}

// A unit on COM1 of a test machine, the port probed as the programs open it.
struct Link {
    explicit Link(QdVariant variant = QdVariant::Radio99) : unit(variant), machine(options()), driver(machine, 350) {
        machine.keys().grace = 1000 * platform::kSecond;
        driver.calibrateDelayLoop();
        EXPECT_EQ(run(0), 1);
        for (std::size_t i = 0; i < unit.memory.size(); ++i) unit.memory[i] = static_cast<std::uint8_t>(i * 13 + i / 256);
    }
    platform::TestMachineOptions options() {
        platform::TestMachineOptions o;
        o.com1Factory = peers::onSimulatedLine(unit, &line);
        return o;
    }
    std::int16_t run(std::int16_t function, std::uint16_t base = kCom1) {
        driver.runLinkFunction(function, base, image);
        return function;
    }
    std::vector<std::uint8_t> imageBytes() const {
        std::vector<std::uint8_t> v;
        for (std::int16_t e : image) v.push_back(static_cast<std::uint8_t>(e));
        return v;
    }
    std::vector<std::uint8_t> memory() const { return {unit.memory.begin(), unit.memory.end()}; }
    platform::Cell stripCell(int k) { return machine.video().cell(1 + k / 80, 1 + k % 80); }

    QdUnit unit;
    platform::SimulatedLine* line = nullptr;
    platform::TestMachine machine;
    LowLevelSupport driver;
    std::vector<std::int16_t> image = std::vector<std::int16_t>(2048, -1);
};

// The gap between two bytes heard by the unit: the pauses between them plus one byte time,
// with no more than the cost of a few empty polls on top.
void expectGap(const peers::HeardByte& before, const peers::HeardByte& after, Nanos pauses) {
    const Nanos gap = after.at - before.at;
    EXPECT_GE(gap, pauses + kByteTime);
    EXPECT_LT(gap, pauses + kByteTime + 400 * platform::kMicrosecond);
}

TEST(UartProbe, ProgramsTheLineAndLeavesLoopbackAndDtrOff) {
    Link link;
    EXPECT_EQ(link.line->settings().baud, 9600);
    EXPECT_EQ(link.line->settings().dataBits, 8);
    EXPECT_EQ(link.line->settings().parity, 'N');
    EXPECT_EQ(link.line->settings().stopBits, 2);
    EXPECT_FALSE(link.line->dtr());
    EXPECT_TRUE(link.unit.heard().empty());  // the test byte stays inside the UART
    EXPECT_EQ(link.machine.inp(kCom1 + 4) & 0x11, 0);
    EXPECT_EQ(link.machine.row(1).substr(0, 2), "  ");
}

TEST(UartProbe, FailsTwentyTimesAtStepZeroWhereNoUartAnswers) {
    platform::TestMachineOptions o;
    o.com1Factory = [](platform::Clock&) { return nullptr; };
    platform::TestMachine machine(std::move(o));
    LowLevelSupport driver(machine, 350);
    driver.calibrateDelayLoop();
    std::vector<std::int16_t> buffer(2048);
    std::int16_t status = 0;
    driver.runLinkFunction(status, kCom1, buffer);
    EXPECT_EQ(status, 0);
    std::string twentyZeros;
    for (int i = 0; i < 20; ++i) twentyZeros += "00";
    EXPECT_EQ(machine.row(1).substr(0, 40), twentyZeros);
}

TEST(UartProbe, BaseZeroIsRefusedWithoutTouchingAnyPort) {
    Link link;
    link.machine.screen().cls();
    for (std::int16_t function : {0, 1, 2, 3, 4}) EXPECT_EQ(link.run(function, 0), 0) << function;
    EXPECT_TRUE(link.unit.heard().empty());
    EXPECT_EQ(link.machine.row(1), std::string(80, ' '));
}

TEST(UartProbe, BytesLeftWaitingFailAnAttemptAtStepFour) {
    Link link;
    for (int i = 0; i < 15; ++i) link.line->send('x', link.machine.clock().now());
    link.machine.virtualClock().advance(100 * kMillisecond);
    (void)link.machine.inp(kCom1 + 5);  // the bytes are in the UART now
    link.machine.screen().cls();
    EXPECT_EQ(link.run(0), 1);
    EXPECT_EQ(link.machine.row(1).substr(0, 4), "04  ");
}

TEST(LinkFunction, UnknownCodesComeBackAndCodeThreeSendsOneByte) {
    Link link;
    EXPECT_EQ(link.run(7), 7);
    EXPECT_EQ(link.run(-1), -1);
    link.image[0] = 0x145;
    EXPECT_EQ(link.run(3), 3);
    EXPECT_EQ(values(link.unit.heard()), std::vector<std::uint8_t>{0x45});
}

TEST(LinkFunction, WordReadSelectsBankThreeReadsItsFirstBlockThenTheWordTwice) {
    Link link;
    link.unit.memory[2038] = 0xAA;
    link.unit.memory[2039] = 0x01;
    link.image[0] = 1019;
    EXPECT_EQ(link.run(4), 1);
    EXPECT_EQ(static_cast<std::uint16_t>(link.image[0]), 0xAA01);
    const std::vector<std::uint8_t> pass = {'O', '(', 0x0C, 'I', '(', 'r', 0x00, 'r', 0xF8};
    std::vector<std::uint8_t> both = pass;
    both.insert(both.end(), pass.begin(), pass.end());
    EXPECT_EQ(values(link.unit.heard()), both);
    EXPECT_EQ(link.unit.registerValue('('), 0x0C);

    // The pauses of the bank selection and of the block read.
    const auto& h = link.unit.heard();
    expectGap(h[0], h[1], 3 * kMillisecond);
    expectGap(h[1], h[2], 3 * kMillisecond);
    expectGap(h[2], h[3], 3 * kMillisecond);
    expectGap(h[3], h[4], 2 * kMillisecond);
    expectGap(h[5], h[6], 2500 * platform::kMicrosecond);
}

TEST(LinkFunction, WordReadFromASilentUnitIsAFailureNotAStaleWord) {
    Link link;
    link.unit.faults.silent = true;
    link.image[0] = 1019;
    EXPECT_EQ(link.run(4), 0);
}

TEST(BlockTransfer, ReadStoresEveryBlockVerifiedTwice) {
    Link link;
    EXPECT_EQ(link.run(1), 1);
    EXPECT_EQ(link.imageBytes(), link.memory());
    EXPECT_EQ(link.unit.blockReplies(), 512);
    for (int k = 0; k < 256; ++k) ASSERT_EQ(link.stripCell(k), (platform::Cell{0x18, 0x07})) << k;
    EXPECT_EQ(link.unit.registerValue('('), 0);  // left at bank 0
}

TEST(BlockTransfer, WriteSendsEveryBlockButTheCapacityMarkAndReadsEachBack) {
    Link link(QdVariant::Radio99);
    const auto before = link.memory();
    for (std::size_t i = 0; i < link.image.size(); ++i) link.image[i] = static_cast<std::int16_t>(0x100 | (i * 7 & 0xFF));
    EXPECT_EQ(link.run(2), 1);
    const auto after = link.memory();
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i >= 2032 && i < 2040) {
            ASSERT_EQ(after[i], before[i]) << i;  // block 254 untouched
        } else {
            ASSERT_EQ(after[i], static_cast<std::uint8_t>(link.image[i])) << i;  // the low byte
        }
    }
    EXPECT_EQ(link.unit.blockWrites(), 255);
    for (int k = 0; k < 510; ++k)
        ASSERT_EQ(link.stripCell(k), k % 2 ? (platform::Cell{0x18, 0x07}) : (platform::Cell{0x19, 0x0F})) << k;

    // Block 0 on the wire: the bank selection, 'w', its address and 8 bytes, then the read-back.
    const auto& h = link.unit.heard();
    std::vector<std::uint8_t> expected = {'O', '(', 0x00, 'I', '(', 'w', 0x00};
    for (int i = 0; i < 8; ++i) expected.push_back(static_cast<std::uint8_t>(i * 7));
    expected.insert(expected.end(), {'r', 0x00});
    EXPECT_EQ(values(h, 0, expected.size()), expected);
    expectGap(h[5], h[6], 2 * kMillisecond);
    expectGap(h[6], h[7], 2 * kMillisecond);
    expectGap(h[14], h[15], 83 * kMillisecond);  // 2 units, 80 to store, 1 before 'r'
}

struct FaultCase {
    const char* name;
    int function;
    peers::QdFaults faults;
    std::int16_t status;
    int blockReplies;  // -1: not checked
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class BlockTransferFault : public testing::TestWithParam<FaultCase> {};

TEST_P(BlockTransferFault, EndsAsTheProtocolSaysAndStoresNothingCorrupted) {
    const FaultCase& c = GetParam();
    Link link;
    const auto original = link.memory();
    if (c.function == 2)
        for (std::size_t i = 0; i < link.image.size(); ++i) link.image[i] = static_cast<std::int16_t>(i % 251);
    link.unit.faults = c.faults;
    EXPECT_EQ(link.run(static_cast<std::int16_t>(c.function)), c.status);
    if (c.blockReplies >= 0) {
        EXPECT_EQ(link.unit.blockReplies(), c.blockReplies);
    }
    const auto image = link.imageBytes();
    for (std::size_t i = 0; i < image.size(); ++i) {
        if (c.function == 1) {
            // A byte of the image is either the unit's or untouched, never a corrupted one.
            ASSERT_TRUE(link.image[i] == -1 || image[i] == original[i]) << i;
            if (c.status == 1) {
                ASSERT_EQ(image[i], original[i]) << i;
            }
        } else if (c.status == 1 && (i < 2032 || i >= 2040)) {
            ASSERT_EQ(link.unit.memory[i], image[i]) << i;
        }
    }
}

peers::QdFaults faults(void (*set)(peers::QdFaults&)) {
    peers::QdFaults f;
    set(f);
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BlockTransferFault,
    testing::Values(
        // Every copy differs: 9 free re-reads, then 16 counted failures, two replies each.
        FaultCase{"ReadAlwaysDiffering", 1, faults([](auto& f) { f.corruptByte = {1, -1}; }), 0, 50},
        FaultCase{"ReadOneCorruptByte", 1, faults([](auto& f) { f.corruptByte = {7, 1}; }), 1, 514},
        FaultCase{"ReadAlwaysDropping", 1, faults([](auto& f) { f.dropByte = {1, -1}; }), 0, 16},
        FaultCase{"ReadOneDroppedByte", 1, faults([](auto& f) { f.dropByte = {3, 1}; }), 1, -1},
        FaultCase{"ReadAlwaysLineError", 1, faults([](auto& f) { f.lineError = {1, -1}; }), 0, 16},
        FaultCase{"ReadOneLineError", 1, faults([](auto& f) { f.lineError = {100, 1}; }), 1, -1},
        FaultCase{"ReadSilent", 1, faults([](auto& f) { f.silent = true; }), 0, -1},
        FaultCase{"ReadNoEcho", 1, faults([](auto& f) { f.noEcho = true; }), 0, 16},
        FaultCase{"ReadDisconnectMidway", 1, faults([](auto& f) { f.disconnectAfter = 600; }), 0, -1},
        FaultCase{"ReadSlowButInTime", 1, faults([](auto& f) { f.slowAnswer = 20 * kMillisecond; }), 1, 512},
        FaultCase{"ReadTooSlow", 1, faults([](auto& f) { f.slowAnswer = 60 * kMillisecond; }), 0, -1},
        // A command echo that comes after the drain would put every byte of the block one
        // place on, alike in both copies; the address's echo tells.
        FaultCase{"ReadAlwaysLateEcho", 1, faults([](auto& f) { f.lateCommandEcho = {1, -1}; }), 0, -1},
        FaultCase{"ReadOneLateEcho", 1, faults([](auto& f) { f.lateCommandEcho = {9, 1}; }), 1, -1},
        // Five failed read-backs of block 0 end the write.
        FaultCase{"WriteReadBackAlwaysWrong", 2, faults([](auto& f) { f.corruptByte = {1, -1}; }), 0, 5},
        FaultCase{"WriteOneWrongReadBack", 2, faults([](auto& f) { f.corruptByte = {40, 1}; }), 1, 256},
        FaultCase{"WriteOneLineError", 2, faults([](auto& f) { f.lineError = {40, 1}; }), 1, 256},
        FaultCase{"WriteDisconnectMidway", 2, faults([](auto& f) { f.disconnectAfter = 1500; }), 0, -1}),
    [](const testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

TEST(BlockTransfer, AKeyAbortsAReadAndStaysInTheBuffer) {
    Link link;
    link.machine.keys().type("x", link.machine.clock().now() + 2 * platform::kSecond);
    EXPECT_EQ(link.run(1), LowLevelSupport::kKeyAborted);
    EXPECT_TRUE(link.machine.keyWaiting());
    EXPECT_LT(link.unit.blockReplies(), 512);
}

TEST(BlockTransfer, AKeyDuringTheClosingBankSelectionLeavesACompleteReadComplete) {
    Nanos end = 0;
    {
        Link first;
        const Nanos start = first.machine.clock().now();
        ASSERT_EQ(first.run(1), 1);
        end = first.machine.clock().now() - start;
    }
    Link link;
    // The last block has been verified; the key comes while bank 0 is being selected.
    link.machine.keys().type("x", link.machine.clock().now() + end - 3 * kMillisecond);
    EXPECT_EQ(link.run(1), 1);
    EXPECT_EQ(link.imageBytes(), link.memory());
    EXPECT_TRUE(link.machine.keyWaiting());
}

TEST(BlockTransfer, AKeyAbortsAWriteAfterSelectingBankZero) {
    Link link;
    link.machine.keys().type("x", link.machine.clock().now() + 2 * platform::kSecond);
    EXPECT_EQ(link.run(2), LowLevelSupport::kKeyAborted);
    EXPECT_EQ(link.unit.registerValue('('), 0);
    EXPECT_LT(link.unit.blockWrites(), 255);
}

TEST(RadioWord, BringsTwoBytesOrReportsATimeOut) {
    Link link;
    link.unit.memory[0x20] = 0x12;
    link.unit.memory[0x21] = 0x34;
    std::string text = "\x10xxxx";
    link.driver.readRadioWord(text);
    EXPECT_EQ(text, std::string("\x10\x12\x34\0\0", 5));
    link.unit.faults.silent = true;
    text = "\x10xxxx";
    link.driver.readRadioWord(text);
    EXPECT_EQ(text, std::string("\x10xx\1\0", 5));
}

// Bytes pile up faster than any unit answers: the read does not wait for the line to go quiet,
// it counts as timed out.
TEST(RadioWord, GivesUpOnALineFullOfBytes) {
    peers::GzRadio radio;
    radio.faults.babbleAfter = 1;
    platform::TestMachineOptions options;
    options.com1Factory = peers::onSimulatedLine(radio);
    platform::TestMachine machine(std::move(options));
    machine.keys().grace = 1000 * platform::kSecond;
    LowLevelSupport driver(machine, 350);
    driver.calibrateDelayLoop();
    std::int16_t status = 0;
    std::vector<std::int16_t> unused(1);
    driver.runLinkFunction(status, kCom1, unused);
    ASSERT_EQ(status, 1);
    std::string text = "\x05xxxx";
    driver.readRadioWord(text);  // sets the radio off
    ASSERT_EQ(text[3], '\0');
    machine.clock().sleepUntil(machine.clock().now() + 200 * kMillisecond);
    text = "\x05xxxx";
    driver.readRadioWord(text);
    EXPECT_EQ(text, std::string("\x05xx\1\0", 5));
}

}  // namespace
}  // namespace tavo::lowlevel
