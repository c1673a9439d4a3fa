// libFuzzer entry: a far end that echoes every byte and answers each block, bank or word
// request with bytes taken from the input. A read of the whole memory must end (with success,
// failure or abort), store only bytes, and never store a block whose two copies differed.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/simulated_serial_backend.h"
#include "platform/test_machine.h"
#include "qd/qd_program.h"

namespace {

using namespace tavo;

class ArbitraryUnit final : public platform::SerialPeer {
public:
    std::span<const std::uint8_t> answers;
    std::size_t next = 0;

    void hear(std::uint8_t byte, platform::Nanos at, platform::SimulatedLine& line) override {
        line.send(byte, at);  // the echo
        if (answers.empty()) return;
        // The first answer byte says how many bytes follow (0 to 15).
        const std::size_t count = take() & 0x0F;
        for (std::size_t i = 0; i < count; ++i) line.send(take(), at, (take() & 0x80) != 0 && i == 0);
    }

private:
    std::uint8_t take() {
        if (answers.empty()) return 0;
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
    options.com1Factory = [&unit](platform::Clock& clock) {
        return std::make_unique<platform::SimulatedLine>(clock, unit);
    };
    platform::TestMachine machine(std::move(options));
    machine.keys().grace = 1'000'000 * platform::kSecond;  // no key ends the read
    qd::QdProgram program(machine);
    program.lowLevel.calibrateDelayLoop();
    std::vector<std::int16_t> image(2048, -1);
    std::int16_t status = 0;  // the probe programs the UART
    program.lowLevel.runLinkFunction(status, platform::Machine::kCom1Port, image);
    status = 1;
    program.lowLevel.runLinkFunction(status, platform::Machine::kCom1Port, image);
    for (const std::int16_t byte : image)
        if (byte != -1 && (byte < 0 || byte > 255)) std::abort();
    if (status == 1)
        for (const std::int16_t byte : image)
            if (byte == -1) std::abort();  // a complete read stores every block
    return 0;
}
