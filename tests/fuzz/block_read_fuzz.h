#pragma once
// What the fuzz targets of the two-byte block reads share: a far end that echoes every byte
// and answers each with bytes taken from the input, late or early, on COM1 of a test machine;
// and the read of a whole image through the shared block loop, which must end, store only
// bytes, store every block when it reports success, and store no block that fewer than two of
// its reads brought back.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <span>

#include "peers/peer_line.h"
#include "platform/test_machine.h"
#include "shell/block_read_loop.h"
#include "shell/serial_port.h"

namespace tavo::fuzz {

class ArbitraryFarEnd final : public peers::WiredUnit {
public:
    explicit ArbitraryFarEnd(std::span<const std::uint8_t> answers) : answers_(answers) {}

    void hear(std::uint8_t byte, platform::Nanos at, peers::UnitWire& wire) override {
        wire.send(byte, at, false);  // the echo
        if (answers_.empty()) return;
        // The first answer byte: how many bytes follow (0 to 7) and how late they start.
        const std::uint8_t head = take();
        const platform::Nanos late = (head >> 3) * 10 * platform::kMillisecond;
        for (int i = 0; i < (head & 0x07); ++i) wire.send(take(), at + late, false);
    }

private:
    std::uint8_t take() { return answers_[next_++ % answers_.size()]; }

    std::span<const std::uint8_t> answers_;
    std::size_t next_ = 0;
};

// A program with its port open on COM1 to a far end answering with `answers`, every element of
// its image -1 (no byte), and no key ever pressed; `run` gets the program. A page that waits
// for a key ends the run once `keyWait` of virtual time has passed without one.
template <class Program, class Run>
void againstArbitraryFarEnd(std::span<const std::uint8_t> answers, Run run,
                            platform::Nanos keyWait = 1'000'000 * platform::kSecond) {
    ArbitraryFarEnd farEnd(answers);
    platform::TestMachineOptions options;
    options.com1Factory = peers::onSimulatedLine(farEnd);
    platform::TestMachine machine(std::move(options));
    machine.keys().grace = keyWait;
    Program program(machine);
    program.lowLevel.calibrateDelayLoop();
    program.Com1Base = machine.bios().peekWord(platform::BiosDataArea::kCom1Base);
    shell::openComPort(program);
    std::fill(program.RadioImage.begin(), program.RadioImage.end(), -1);
    machine.run([&](platform::Machine&) { run(program); });
}

// A transfer of the whole link as the menu starts it: the configuration saved as RADIO.CFG,
// the key wait's poll (which must leave "T" or "F"), then `transfer` as after a poll the far
// end answered. A write must leave the configuration and its file as they were; a read must
// leave nothing unsaved and no file in use. Either way the image holds bytes, or -1 where no
// block was stored.
inline void checkedTransfer(shell::Shell& program, bool writes, const std::function<void()>& transfer) {
    program.snapshotConfiguration();
    program.CurrentFileName = "RADIO.CFG";
    program.doIdleWork();
    if (program.DevicePresence != "T" && program.DevicePresence != "F") std::abort();
    program.DevicePresence = "T";
    transfer();
    if (program.configurationChanged()) std::abort();
    if (program.CurrentFileName != (writes ? "RADIO.CFG" : "")) std::abort();
    for (const std::int16_t byte : program.RadioImage)
        if (byte < -1 || byte > 255) std::abort();
}

// Reads the 64 blocks of the image with `steps`, and aborts where the read broke a rule.
inline shell::ReadOutcome checkedBlockRead(shell::Shell& program, shell::ProgressStrip& strip, shell::BlockReadSteps steps) {
    std::map<std::pair<int, shell::BlockBytes>, int> answersOf;
    const auto readBlock = steps.readBlock;
    steps.readBlock = [&](int block) {
        const std::optional<shell::BlockBytes> bytes = readBlock(block);
        if (bytes) ++answersOf[{block, *bytes}];
        return bytes;
    };
    const shell::ReadOutcome outcome = shell::readBlocksTwice(program, strip, steps);
    for (int block = 0; block < steps.blocks; ++block) {
        const std::int16_t first = program.RadioImage[2 * static_cast<std::size_t>(block)];
        const std::int16_t second = program.RadioImage[2 * static_cast<std::size_t>(block) + 1];
        if (first == -1 && second == -1) {
            if (outcome == shell::ReadOutcome::Read) std::abort();  // a complete read stores every block
            continue;
        }
        if (first < 0 || first > 255 || second < 0 || second > 255) std::abort();
        const shell::BlockBytes stored{static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)};
        if (answersOf[{block, stored}] < 2) std::abort();
    }
    return outcome;
}

}  // namespace tavo::fuzz
