#pragma once
// A simulated GZ radio: the far end of the gznpc link as the program expects it. It keeps a
// 128-byte memory of 64 blocks of two bytes (block b holds bytes 2b and 2b + 1; block numbers
// count modulo 64), echoes every byte it hears and answers:
//   '6'                 echo, then the poll answer (FFh)
//   'W' b x y           each byte echoed; block b takes x and y, then the radio is busy
//                       storing for storeTime and hears nothing meanwhile
//   'R' b               echo, echo of b, the two bytes of block b
//   anything else       echo only
// It sends every byte at its own pace of 9600 baud 8N2, whatever the line is set to, and
// faults can be injected. The radio sends through a UnitWire, so the same radio runs on a
// simulated line in virtual time (onSimulatedLine) and on a pty in real time.
#include <array>
#include <cstdint>
#include <vector>

#include "peer_line.h"

namespace tavo::peers {

// Block replies are the answers to 'R': a corrupted byte is the first data byte on odd
// replies and the second on even ones (a new wrong value each time), a byte marked with a
// line error the first, a dropped byte the second. A silent radio hears nothing at all.
struct GzFaults : UnitFaults {
    bool answersPollOnly = false;  // answers the poll, and nothing else: no echo, no store, no data
};

class GzRadio final : public WiredUnit {
public:
    static constexpr std::size_t kMemorySize = 128;
    static constexpr std::uint8_t kPoll = '6', kWrite = 'W', kRead = 'R';
    static constexpr Nanos kByteTime = 11 * platform::kSecond / 9600;  // start, 8 data, 2 stop bits

    void hear(std::uint8_t byte, Nanos at, UnitWire& wire) override;

    // Every byte heard with the time it had crossed the wire, those heard while storing or
    // babbling included.
    const std::vector<HeardByte>& heard() const { return heard_.bytes(); }
    int pollsAnswered() const { return pollsAnswered_; }
    int blockReads() const { return blockReads_; }
    int blockWrites() const { return blockWrites_; }
    bool hungUp() const { return heard_.hungUp(); }
    bool babbling() const { return heard_.babbling(); }

    std::array<std::uint8_t, kMemorySize> memory{};
    // What follows the echo of a poll; a test may give the radio another answer.
    std::vector<std::uint8_t> pollAnswer{0xFF};
    // How long storing a written block keeps the radio deaf.
    Nanos storeTime = 50 * platform::kMillisecond;
    GzFaults faults;

private:
    enum class Expect { Command, BlockToWrite, FirstByte, SecondByte, BlockToRead };
    void send(std::uint8_t byte, Nanos notBefore, UnitWire& wire, bool lineError = false);
    void answerRead(std::size_t block, Nanos at, UnitWire& wire);

    Expect expect_ = Expect::Command;
    std::size_t pendingBlock_ = 0;
    std::uint8_t pendingFirst_ = 0;
    Nanos busyUntil_ = 0;
    Nanos lineFreeAt_ = 0;
    HeardLog heard_{Silence::HearsNothing};
    int pollsAnswered_ = 0, blockReads_ = 0, blockWrites_ = 0;
};

}  // namespace tavo::peers
