// The QD block transfer protocol through the link driver against simulated QD units in
// virtual time: the wire sequences of a bank selection, a block read and a block write, the
// retry limits and the faults.
#include "qd/qd_block_transfer.h"

#include <gtest/gtest.h>

#include <vector>

#include "peers/qd_unit.h"
#include "support/unit_on_com1.h"

namespace tavo::qd {
namespace {

using lowlevel::LowLevelSupport;
using peers::QdVariant;
using platform::kMillisecond;
using platform::Nanos;
using support::expectGap;
using support::values;

// A unit on COM1 with the driver running the QD protocol.
struct Link : support::UnitOnCom1<peers::QdUnit> {
    explicit Link(QdVariant variant = QdVariant::Radio99) : UnitOnCom1(peers::QdUnit(variant)) { driver.plugIn(protocol); }
    QdBlockTransfer protocol{machine, driver};
};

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

}  // namespace
}  // namespace tavo::qd
