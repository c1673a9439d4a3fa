// libFuzzer entry: a far end that echoes every byte and answers it with bytes taken from the
// input. The input's first byte picks what runs against it: the full read, the full write with
// its read-back of every block, the word read, or the presence poll of the configuration
// screen. Each must end; the read stores only bytes and, when it reports success, every block;
// the write leaves the image it sends as it was; the word read and the poll leave the image's
// first element as they found it, and the poll names what answered as one of its three kinds.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/simulated_serial_backend.h"
#include "platform/test_machine.h"
#include "qd/qd_program.h"
#include "shell/serial_port.h"

namespace {

using namespace tavo;

class ArbitraryUnit final : public platform::SerialPeer {
public:
    std::span<const std::uint8_t> answers;
    std::size_t next = 0;

    void hear(std::uint8_t byte, platform::Nanos at, platform::SimulatedLine& line) override {
        line.send(byte, at);  // the echo
        if (answers.empty()) return;
        // The first answer byte says how many bytes follow (0 to 15); each byte comes with a
        // second one whose top bit gives the first of them a line error.
        const std::size_t count = take() & 0x0F;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t value = take();
            const bool lineError = (take() & 0x80) != 0 && i == 0;
            line.send(value, at, lineError);
        }
    }

private:
    std::uint8_t take() {
        if (answers.empty()) return 0;
        const std::uint8_t byte = answers[next % answers.size()];
        ++next;
        return byte;
    }
};

enum class Operation { Read, Write, WordRead, PresencePoll };

void checkRead(qd::QdProgram& program) {
    std::vector<std::int16_t> image(2048, -1);
    std::int16_t status = qd::blockFunction::ReadImage;
    program.lowLevel.runLinkFunction(status, platform::Machine::kCom1Port, image);
    for (const std::int16_t byte : image)
        if (byte != -1 && (byte < 0 || byte > 255)) std::abort();
    if (status == 1)
        for (const std::int16_t byte : image)
            if (byte == -1) std::abort();  // a complete read stores every block
}

void checkWrite(qd::QdProgram& program) {
    std::vector<std::int16_t> image(2048);
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::int16_t>((i * 7) & 0xFF);
    const std::vector<std::int16_t> sent = image;
    std::int16_t status = qd::blockFunction::WriteImage;
    program.lowLevel.runLinkFunction(status, platform::Machine::kCom1Port, image);
    if (image != sent) std::abort();
    if (status != 0 && status != 1 && status != lowlevel::LowLevelSupport::kKeyAborted) std::abort();
}

void checkWordRead(qd::QdProgram& program) {
    std::vector<std::int16_t> image(2048, 0x55);
    image[0] = 1019;
    std::int16_t status = qd::blockFunction::ReadWord;
    program.lowLevel.runLinkFunction(status, platform::Machine::kCom1Port, image);
    for (std::size_t i = 1; i < image.size(); ++i)
        if (image[i] != 0x55) std::abort();  // only element 0 takes the word
}

void checkPresencePoll(qd::QdProgram& program) {
    program.RadioImage[0] = 0x1234;
    for (int poll = 0; poll < 3; ++poll) {
        program.pollPresence();
        const std::int16_t device = program.DetectedDevice;
        if (device != 4 && device != 45 && device != 99) std::abort();
        if ((program.DevicePresence == "T") != (device != 99)) std::abort();
        if (program.RadioImage[0] != 0x1234) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto operation = static_cast<Operation>(data[0] % 4);
    ArbitraryUnit unit;
    unit.answers = std::span<const std::uint8_t>(data + 1, size - 1);
    platform::TestMachineOptions options;
    options.com1Factory = [&unit](platform::Clock& clock) {
        return std::make_unique<platform::SimulatedLine>(clock, unit);
    };
    platform::TestMachine machine(std::move(options));
    machine.keys().grace = 1'000'000 * platform::kSecond;  // no key ends a transfer
    qd::QdProgram program(machine);
    program.lowLevel.calibrateDelayLoop();
    program.Com1Base = platform::Machine::kCom1Port;
    shell::openComPort(program);  // the probe programs the UART; a unit never takes part in it
    switch (operation) {
    case Operation::Read: checkRead(program); break;
    case Operation::Write: checkWrite(program); break;
    case Operation::WordRead: checkWordRead(program); break;
    case Operation::PresencePoll: checkPresencePoll(program); break;
    }
    return 0;
}
