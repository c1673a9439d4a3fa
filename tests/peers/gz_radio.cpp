/*
 * Runs the radio as a state machine driven by bytes: hear() takes one byte with its arrival time,
 * and expect_ says how to read it. Echoes and answers all leave through send(), where lineFreeAt_
 * keeps them in call order without overlap. busyUntil_ makes the radio deaf after a store.
 */
#include "gz_radio.h"

#include <algorithm>

namespace tavo::peers {

void GzRadio::send(std::uint8_t byte, Nanos notBefore, UnitWire& wire, bool lineError) {
    const Nanos start = std::max(notBefore, lineFreeAt_);
    lineFreeAt_ = start + kByteTime;
    wire.send(byte, start, lineError);
}

void GzRadio::hear(std::uint8_t byte, Nanos at, UnitWire& wire) {
    // heeds() is asked first, so a byte that arrives during a store still reaches heard_; it then
    // gets no echo and leaves expect_ unchanged.
    if (!heard_.heeds(byte, at, faults, wire, std::max(at, lineFreeAt_)) || at < busyUntil_) return;

    const bool poll = expect_ == Expect::Command && byte == kPoll;
    const bool answers = !faults.answersPollOnly || poll;
    if (answers && !faults.noEcho) send(byte, at, wire);
    const Nanos answerAt = at + faults.slowAnswer;

    switch (expect_) {
    case Expect::Command:
        if (poll) {
            for (std::uint8_t b : pollAnswer) send(b, answerAt, wire);
            ++pollsAnswered_;
        } else if (byte == kWrite) {
            expect_ = Expect::BlockToWrite;
        } else if (byte == kRead) {
            expect_ = Expect::BlockToRead;
        }
        break;
    case Expect::BlockToWrite:
        // Block 70 becomes 6, so the store to bytes 12 and 13 stays inside memory.
        pendingBlock_ = byte % (kMemorySize / 2);
        expect_ = Expect::FirstByte;
        break;
    case Expect::FirstByte:
        pendingFirst_ = byte;
        expect_ = Expect::SecondByte;
        break;
    case Expect::SecondByte:
        expect_ = Expect::Command;
        if (!answers) break;
        memory[2 * pendingBlock_] = pendingFirst_;
        memory[2 * pendingBlock_ + 1] = byte;
        ++blockWrites_;
        busyUntil_ = at + storeTime;
        break;
    case Expect::BlockToRead:
        expect_ = Expect::Command;
        if (answers) answerRead(byte % (kMemorySize / 2), answerAt, wire);
        break;
    }
}

void GzRadio::answerRead(std::size_t block, Nanos at, UnitWire& wire) {
    // Counts from 1: if corrupted, reply 1 has its first byte XORed with 37, reply 2 its second
    // with 75 (74 | 1). The low bit keeps the mask from being zero.
    const int reply = ++blockReads_;
    std::array<std::uint8_t, 2> data = {memory[2 * block], memory[2 * block + 1]};
    // A different wrong value for every corrupted reply, so two bad copies never agree.
    if (faults.corruptByte.covers(reply)) data[reply % 2 ? 0 : 1] ^= static_cast<std::uint8_t>((reply * 37) | 1);
    send(data[0], at, wire, faults.lineError.covers(reply));
    if (!faults.dropByte.covers(reply)) send(data[1], at, wire);
}

}  // namespace tavo::peers
