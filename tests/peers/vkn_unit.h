#pragma once
// A simulated XT72 programmer unit with a VKN radio behind it: the far end of the link as the
// VKN program expects it. It keeps two 128-byte memories, the radio's and its own, echoes
// every byte it heeds and answers:
//   'F'              echo, then its presence answer (FFh); also ends a transfer
//   'E'              echo, then its capability: 02h when it can program radio ranges 2 and 3,
//                    01h when it cannot
//   'B'              echo; begins a transfer
//   'W' k b0 b1      each byte echoed; block k (bytes 2k, 2k + 1) of the radio takes b0 b1
//   'D' k b0 b1      the same into the unit's own memory
//   'R' k            echo, echo of k, then bytes 2k and 2k + 1 of the radio
//   'U' k            the same from the unit's own memory
//   anything else    echo only
// Block commands count only inside a transfer (after 'B', until 'F'); outside one the unit
// takes and echoes their bytes and does nothing. Storing a block takes the store time of its
// memory, during which the unit hears nothing: a read-back that comes sooner is lost. A
// block number above 63 reads and stores nothing.
// Faults can be injected. The unit logic sends through a UnitWire, so the same unit runs on
// a simulated line in virtual time (onSimulatedLine) and on a pty in real time.
#include <array>
#include <cstdint>
#include <vector>

#include "peer_line.h"

namespace tavo::peers {

enum class VknMemory { Radio, Unit };

// Block replies are the answers to 'R' and 'U'; a corrupted or marked byte is the first data
// byte, a dropped one the second.
struct VknFaults : UnitFaults {
    bool answersPollOnly = false;  // answers the presence poll and heeds nothing else
};

struct StoredBlock {
    VknMemory memory;
    std::uint8_t block;
    std::array<std::uint8_t, 2> bytes;
    Nanos at;  // when the last byte of the block had been heard; the store ends a store time later
};

class VknUnit final : public WiredUnit {
public:
    static constexpr std::size_t kMemorySize = 128;
    static constexpr std::size_t kBlocks = kMemorySize / 2;
    using Memory = std::array<std::uint8_t, kMemorySize>;
    static constexpr std::uint8_t kPresent = 0xFF;
    static constexpr std::uint8_t kProgramsRanges23 = 0x02, kProgramsRange1Only = 0x01;

    // Both memories as they come from the factory: all FFh.
    static Memory factoryMemory();

    void hear(std::uint8_t byte, Nanos at, UnitWire& wire) override;

    // Every byte that crossed the wire to the unit, heeded or not (silent, storing, babbling).
    const std::vector<HeardByte>& heard() const { return heard_.bytes(); }
    // Every block stored, in order, into either memory.
    const std::vector<StoredBlock>& stores() const { return stores_; }
    int blockReplies() const { return blockReplies_; }
    bool inTransfer() const { return inTransfer_; }
    bool hungUp() const { return heard_.hungUp(); }
    Memory& memory(VknMemory which) { return which == VknMemory::Radio ? radioMemory : unitMemory; }

    Memory radioMemory = factoryMemory();
    Memory unitMemory = factoryMemory();
    bool programsRanges23 = true;
    // The program pauses 170 delay units after 'W' and 70 after 'D' before it reads the block
    // back; a store takes well under that.
    Nanos radioStoreTime = 120 * platform::kMillisecond;
    Nanos unitStoreTime = 40 * platform::kMillisecond;
    VknFaults faults;

private:
    enum class Expect { Command, Block, FirstByte, SecondByte };
    void obey(std::uint8_t command, Nanos answerAt, UnitWire& wire);
    void answerBlock(Nanos answerAt, UnitWire& wire);

    Expect expect_ = Expect::Command;
    std::uint8_t command_ = 0, block_ = 0, firstByte_ = 0;
    bool inTransfer_ = false;
    Nanos busyUntil_ = 0;
    HeardLog heard_{Silence::LogsAndIgnores};
    std::vector<StoredBlock> stores_;
    int blockReplies_ = 0;
};

}  // namespace tavo::peers
