/*
 * Plays the programmer unit and the radio behind it as a byte-driven state machine. hear() logs
 * and filters each byte, echoes it, then hands a command to obey() or takes it as an operand
 * according to expect_. Operands are consumed outside a transfer too, which keeps the unit in step
 * with the program, but they touch memory only after 'B'. A store sets busyUntil_, which makes
 * hear() ignore what arrives too soon.
 */
#include "vkn_unit.h"

namespace tavo::peers {

namespace {
bool isWrite(std::uint8_t command) { return command == 'W' || command == 'D'; }
VknMemory memoryOf(std::uint8_t command) { return command == 'W' || command == 'R' ? VknMemory::Radio : VknMemory::Unit; }
}  // namespace

VknUnit::Memory VknUnit::factoryMemory() {
    Memory m;
    m.fill(0xFF);
    return m;
}

void VknUnit::hear(std::uint8_t byte, Nanos at, UnitWire& wire) {
    // The log comes first, so a byte lost during a store still shows in heard(). A byte at exactly
    // busyUntil_ is heeded.
    if (!heard_.heeds(byte, at, faults, wire, at) || at < busyUntil_) return;
    if (faults.answersPollOnly && byte != 'F') return;
    if (!faults.noEcho) wire.send(byte, at, false);
    const Nanos answerAt = at + faults.slowAnswer;

    switch (expect_) {
    case Expect::Command:
        obey(byte, answerAt, wire);
        break;
    case Expect::Block:
        block_ = byte;
        if (isWrite(command_)) {
            expect_ = Expect::FirstByte;
        } else {
            if (inTransfer_) answerBlock(answerAt, wire);
            expect_ = Expect::Command;
        }
        break;
    case Expect::FirstByte:
        firstByte_ = byte;
        expect_ = Expect::SecondByte;
        break;
    case Expect::SecondByte:
        // Block 63 fills bytes 126 and 127; block 64 would index past the array.
        if (inTransfer_ && block_ < kBlocks) {
            memory(memoryOf(command_))[block_ * 2u] = firstByte_;
            memory(memoryOf(command_))[block_ * 2u + 1] = byte;
            stores_.push_back({memoryOf(command_), block_, {firstByte_, byte}, at});
            // With the default 120 ms, a radio block whose last byte is heard at 1000 ms leaves
            // the unit deaf until 1120 ms.
            busyUntil_ = at + (memoryOf(command_) == VknMemory::Radio ? radioStoreTime : unitStoreTime);
        }
        expect_ = Expect::Command;
        break;
    }
}

void VknUnit::obey(std::uint8_t command, Nanos answerAt, UnitWire& wire) {
    switch (command) {
    case 'F':
        inTransfer_ = false;
        wire.send(kPresent, answerAt, false);
        break;
    case 'E':
        wire.send(programsRanges23 ? kProgramsRanges23 : kProgramsRange1Only, answerAt, false);
        break;
    case 'B':
        inTransfer_ = true;
        break;
    case 'W':
    case 'D':
    case 'R':
    case 'U':
        command_ = command;
        expect_ = Expect::Block;
        break;
    default:
        break;
    }
}

void VknUnit::answerBlock(Nanos answerAt, UnitWire& wire) {
    // Returns before counting, so a bad block number does not use up a reply of the fault window.
    if (block_ >= kBlocks) return;
    const int reply = ++blockReplies_;
    const Memory& m = memory(memoryOf(command_));
    std::array<std::uint8_t, 2> data{m[block_ * 2u], m[block_ * 2u + 1]};
    // A different wrong value for every corrupted reply, so two bad copies never agree.
    if (faults.corruptByte.covers(reply)) data[0] ^= static_cast<std::uint8_t>((reply * 37) | 1);
    wire.send(data[0], answerAt, faults.lineError.covers(reply));
    if (!faults.dropByte.covers(reply)) wire.send(data[1], answerAt, false);
}

}  // namespace tavo::peers
