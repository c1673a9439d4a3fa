// libFuzzer entry: a far end that echoes every byte and answers each with bytes taken from the
// input, late or early. A read of the whole image through the programmer unit's exchanges must
// end, store only bytes, store every block when it reports success, and store no block that
// fewer than two of its reads brought back.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <span>

#include "peers/unit_wire.h"
#include "peers/peer_line.h"
#include "platform/test_machine.h"
#include "shell/block_read_loop.h"
#include "shell/serial_port.h"
#include "vkn/vkn_link_protocol.h"
#include "vkn/vkn_program.h"

namespace {

using namespace tavo;

class ArbitraryUnit final : public peers::WiredUnit {
public:
    std::span<const std::uint8_t> answers;
    std::size_t next = 0;

    void hear(std::uint8_t byte, platform::Nanos at, peers::UnitWire& wire) override {
        wire.send(byte, at, false);  // the echo
        if (answers.empty()) return;
        // The first answer byte: how many bytes follow (0 to 7) and how late they start.
        const std::uint8_t head = take();
        const platform::Nanos late = (head >> 3) * 10 * platform::kMillisecond;
        for (int i = 0; i < (head & 0x07); ++i) wire.send(take(), at + late, false);
    }

private:
    std::uint8_t take() {
        const std::uint8_t byte = answers[next % answers.size()];
        ++next;
        return byte;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ArbitraryUnit unit;
    unit.answers = std::span<const std::uint8_t>(data, size);
    platform::TestMachineOptions options;
    options.com1Factory = peers::onSimulatedLine(unit);
    platform::TestMachine machine(std::move(options));
    machine.keys().grace = 1'000'000 * platform::kSecond;  // no key ends the read
    vkn::VknProgram program(machine);
    program.lowLevel.calibrateDelayLoop();
    program.Com1Base = machine.bios().peekWord(platform::BiosDataArea::kCom1Base);
    shell::openComPort(program);
    std::fill(program.RadioImage.begin(), program.RadioImage.end(), -1);

    vkn::VknLinkProtocol link(program);
    std::map<std::pair<int, shell::BlockBytes>, int> answersOf;
    link.beginRead();
    shell::ProgressStrip strip(program, 64, std::nullopt);
    const shell::BlockReadSteps steps{
        .blocks = 64,
        .readBlock =
            [&](int block) {
                const std::optional<shell::BlockBytes> bytes = link.readBlock(vkn::command::ReadUnit, block);
                if (bytes) ++answersOf[{block, *bytes}];
                return bytes;
            },
        .lineStaysQuiet = [&] { return link.lineStaysQuiet(); },
    };
    const shell::ReadOutcome outcome = shell::readBlocksTwice(program, strip, steps);

    for (int block = 0; block < 64; ++block) {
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
    if (outcome == shell::ReadOutcome::Read) program.unpackRadioImage();
    return 0;
}
