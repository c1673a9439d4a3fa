#pragma once
// A simulated QD radio or XT7200 programmer unit: the far end of the link as the programs
// expect it. It echoes every byte it hears, keeps a 2048-byte memory in four banks of 512
// bytes selected through its bank register '(' and answers:
//   'v'                 echo, then the unit's answer ending in 04h (radio) or 2Dh (programmer)
//   'O' reg value       each byte echoed; the register takes the value
//   'I' reg             echo, echo of reg, the register's value
//   'r' addr            echo, echo of addr, the 8 bytes of the block at word addr of the bank
//   'w' addr b0..b7     each byte echoed; the block takes the 8 bytes
//   'R' addr            echo, echo of addr, the 2 bytes of the word at addr of the bank
//   anything else       echo only ('E', 'T')
// Faults can be injected. The unit logic sends through a UnitWire, so the same unit runs on
// a simulated line in virtual time (onSimulatedLine) and on a pty in real time.
#include <array>
#include <cstdint>
#include <vector>

#include "peer_line.h"

namespace tavo::peers {

enum class QdVariant { Radio99, Radio45, Programmer };

// Block replies are the answers to 'r'.
struct QdFaults : UnitFaults {
    // Block replies whose request's 'r' is echoed kLateEcho after it was heard, later than
    // the program's drain before the address byte looks (a far end or an adapter that lags).
    ReplyFault lateCommandEcho;
    static constexpr Nanos kLateEcho = 3 * platform::kMillisecond;
};

class QdUnit final : public WiredUnit {
public:
    static constexpr std::size_t kMemorySize = 2048;
    static constexpr std::uint8_t kBankRegister = '(';

    explicit QdUnit(QdVariant variant = QdVariant::Radio99);

    // Memory as it comes from the factory: all FFh; the 99-channel radio carries its capacity
    // mark AA01h at bytes 2038 and 2039.
    static std::array<std::uint8_t, kMemorySize> factoryMemory(QdVariant variant);

    void hear(std::uint8_t byte, Nanos at, UnitWire& wire) override;

    QdVariant variant() const { return variant_; }
    std::uint8_t registerValue(std::uint8_t reg) const { return registers_[reg]; }
    const std::vector<HeardByte>& heard() const { return heard_.bytes(); }
    int blockReplies() const { return blockReplies_; }
    int blockWrites() const { return blockWrites_; }
    bool hungUp() const { return heard_.hungUp(); }

    std::array<std::uint8_t, kMemorySize> memory;
    QdFaults faults;

private:
    enum class Expect { Command, RegisterToWrite, ValueToWrite, RegisterToRead, BlockToRead,
                        BlockToWrite, BlockData, WordToRead };
    std::size_t bankBase() const { return static_cast<std::size_t>((registers_[kBankRegister] / 4) & 3) * 512; }
    void answerBlock(std::uint8_t address, Nanos at, UnitWire& wire);

    QdVariant variant_;
    std::array<std::uint8_t, 256> registers_{};
    Expect expect_ = Expect::Command;
    std::uint8_t pendingRegister_ = 0, pendingAddress_ = 0;
    std::array<std::uint8_t, 8> pendingBlock_{};
    int pendingCount_ = 0;
    HeardLog heard_{Silence::HearsNothing};
    int blockReplies_ = 0, blockWrites_ = 0;
};

}  // namespace tavo::peers
