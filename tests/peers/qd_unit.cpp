/*
 * Plays the unit's side of the link one byte at a time. hear() first lets the heard log drop the
 * byte, hang up or start babbling, then echoes it and lets expect_ decide what it means. A command
 * byte moves expect_ on, operands wait in the pending fields, and the last operand does the work
 * and returns expect_ to Command. Block and word access go through the bank register in
 * registers_, so a program must write that register before it reaches another bank.
 */
#include "qd_unit.h"

namespace tavo::peers {

namespace {

// The answer to 'v': a model byte, then the byte that names the unit.
constexpr std::uint8_t kRadioModel = 'Q', kProgrammerModel = 'X';
constexpr std::uint8_t kRadioCode = 0x04, kProgrammerCode = 0x2D;

}  // namespace

QdUnit::QdUnit(QdVariant variant) : memory(factoryMemory(variant)), variant_(variant) {}

std::array<std::uint8_t, QdUnit::kMemorySize> QdUnit::factoryMemory(QdVariant variant) {
    std::array<std::uint8_t, kMemorySize> m;
    m.fill(0xFF);
    if (variant == QdVariant::Radio99) {
        m[2038] = 0xAA;
        m[2039] = 0x01;
    }
    return m;
}

void QdUnit::hear(std::uint8_t byte, Nanos at, UnitWire& wire) {
    if (!heard_.heeds(byte, at, faults, wire, at)) return;
    // blockReplies_ goes up once the address arrives, so this 'r' belongs to reply blockReplies_ +
    // 1: with first = 1 the very first 'r' is echoed late. Testing expect_ keeps an operand that
    // happens to equal 'r' on time.
    const bool lateEcho = expect_ == Expect::Command && byte == 'r' && faults.lateCommandEcho.covers(blockReplies_ + 1);
    if (!faults.noEcho) wire.send(byte, lateEcho ? at + QdFaults::kLateEcho : at, false);
    const Nanos answerAt = at + faults.slowAnswer;

    switch (expect_) {
    case Expect::Command:
        switch (byte) {
        case 'v':
            wire.send(variant_ == QdVariant::Programmer ? kProgrammerModel : kRadioModel, answerAt, false);
            wire.send(variant_ == QdVariant::Programmer ? kProgrammerCode : kRadioCode, answerAt, false);
            break;
        case 'O': expect_ = Expect::RegisterToWrite; break;
        case 'I': expect_ = Expect::RegisterToRead; break;
        case 'r': expect_ = Expect::BlockToRead; break;
        case 'w': expect_ = Expect::BlockToWrite; break;
        case 'R': expect_ = Expect::WordToRead; break;
        default: break;
        }
        break;
    case Expect::RegisterToWrite:
        pendingRegister_ = byte;
        expect_ = Expect::ValueToWrite;
        break;
    case Expect::ValueToWrite:
        registers_[pendingRegister_] = byte;
        expect_ = Expect::Command;
        break;
    case Expect::RegisterToRead:
        wire.send(registers_[byte], answerAt, false);
        expect_ = Expect::Command;
        break;
    case Expect::BlockToRead:
        answerBlock(byte, answerAt, wire);
        expect_ = Expect::Command;
        break;
    case Expect::BlockToWrite:
        pendingAddress_ = byte;
        pendingCount_ = 0;
        expect_ = Expect::BlockData;
        break;
    case Expect::BlockData:
        pendingBlock_[static_cast<std::size_t>(pendingCount_++)] = byte;
        // Memory changes when the eighth byte is in, so a write cut short leaves the block as it
        // was.
        if (pendingCount_ == 8) {
            for (std::size_t i = 0; i < 8; ++i)
                memory[(bankBase() + pendingAddress_ * 2u + i) % kMemorySize] = pendingBlock_[i];
            ++blockWrites_;
            expect_ = Expect::Command;
        }
        break;
    case Expect::WordToRead: {
        // Bank register 0Ch selects bank 3, base 1536; address FFh then gives 1536 + 510 = 2046,
        // the last word. A block there wraps through the modulo to bytes 0 to 5.
        const std::size_t at2 = bankBase() + byte * 2u;
        wire.send(memory[at2 % kMemorySize], answerAt, false);
        wire.send(memory[(at2 + 1) % kMemorySize], answerAt, false);
        expect_ = Expect::Command;
        break;
    }
    }
}

void QdUnit::answerBlock(std::uint8_t address, Nanos at, UnitWire& wire) {
    // Counted from 1, as ReplyFault::covers expects.
    const int reply = ++blockReplies_;
    std::array<std::uint8_t, 8> block{};
    for (std::size_t i = 0; i < 8; ++i) block[i] = memory[(bankBase() + address * 2u + i) % kMemorySize];
    // A different wrong value for every corrupted reply, so two bad copies never agree.
    if (faults.corruptByte.covers(reply)) block[2] ^= static_cast<std::uint8_t>((reply * 37) | 1);
    const std::size_t length = faults.dropByte.covers(reply) ? 7 : 8;
    for (std::size_t i = 0; i < length; ++i)
        wire.send(block[i], at, i == 1 && faults.lineError.covers(reply));
}

}  // namespace tavo::peers
