// The presence poll of the configuration screen: once a second "v" goes to the serial port
// and the last byte of the answer tells a radio (04h) from a programmer unit (2Dh).
#include <span>

#include "platform/using_format.h"
#include "qd/qd_program.h"
#include "shell/serial_port.h"

namespace tavo::qd {

namespace {

constexpr std::int16_t kRadio = 4, kProgrammerUnit = 45, kNothing = 99;
constexpr std::int16_t kCapacityMarkWord = 1019;
constexpr int kFlushPolls = 3, kAnswerPolls = 20;
constexpr int kReplyCalls = 250;

}  // namespace

void QdProgram::pollPresence() {
    lowlevel::LowLevelSupport& link = lowLevel;
    // Every byte goes through the work text; the echoes stay in the UART until the flush of
    // the next poll.
    std::string work;
    const auto send = [&](const std::string& bytes) {
        work = bytes;
        shell::sendSerialBytes(*this, work);
    };
    const auto twoUnits = [&] {
        link.delayUnit();
        link.delayUnit();
    };

    DetectedDevice = kNothing;
    shell::delayAndReceiveInRounds(*this, work, kFlushPolls, lowlevel::LowLevelSupport::Delay::HalfUnit);
    send("v");
    shell::receiveInRounds(*this, work, kAnswerPolls, lowlevel::LowLevelSupport::Delay::Unit, 1);
    // The "v" sent, its echo and at least one byte of answer.
    if (work.size() > 2) DetectedDevice = static_cast<unsigned char>(work.back());

    if (DetectedDevice == kRadio) {
        if (DetectionState != 1) {
            send("E");
            twoUnits();
            const std::int16_t saved = RadioImage[0];
            RadioImage[0] = kCapacityMarkWord;
            std::int16_t function = blockFunction::ReadWord;
            link.runLinkFunction(function, comPortBase(), std::span<std::int16_t>(RadioImage));
            RadioImage[0] = saved;
            DetectionState = 1;
        }
    } else if (DetectedDevice == kProgrammerUnit) {
        // "T", then the register write that puts 04h into the unit's register 27h.
        send("T");
        send("O");
        twoUnits();
        send("\x27");
        twoUnits();
        send("\x04");
        twoUnits();
    } else {
        DetectionState = 0;
        DetectedDevice = kNothing;
    }

    platform::Console& screen = pc.screen();
    screen.setCursorVisible(false);
    screen.locate(25, 57);
    screen.print("com" + platform::formatUsing("#", {double(ComPortNumber)}));
    if (DetectedDevice == kRadio) {
        screen.print(" QDW     detected.");
        DevicePresence = "T";
    } else if (DetectedDevice == kProgrammerUnit) {
        screen.print(" Pgmr    detected.");
        DevicePresence = "T";
    } else {
        screen.print("   ");
        screen.color(16, 7);
        screen.print("  not detected.");
        screen.color(7, 0);
        DevicePresence = "";
    }
}

bool QdProgram::sendProgrammerCommand(std::uint8_t bankCode) {
    std::string work;
    for (const std::string& byte : {std::string("O"), std::string("("), std::string(1, char(bankCode)), std::string("I")}) {
        work = byte;
        shell::sendSerialBytes(*this, work);
        lowLevel.delayUnit();
        lowLevel.delayUnit();
    }
    shell::receiveSerialBytes(*this, work);
    work = "(";
    shell::sendSerialBytes(*this, work);
    // The "(" sent, its echo and the register's value.
    for (int calls = 0; calls < kReplyCalls && work.size() < 3; ++calls) shell::receiveSerialBytes(*this, work);
    if (pc.keyWaiting()) return true;
    return !work.empty() && static_cast<std::uint8_t>(work.back()) == bankCode;
}

}  // namespace tavo::qd
