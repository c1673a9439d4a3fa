// The serial link driver: its single entry, the UART probe and the two byte primitives on a
// polled 8250. No interrupt is used; every wait is a count of line-status polls (each empty
// poll costs the machine's poll time) or a number of delay units.
#include "lowlevel/low_level_support.h"

namespace tavo::lowlevel {

namespace {

constexpr std::uint8_t kDataReady = 0x01, kLineErrors = 0x0E, kTransmitterReady = 0x60,
                       kTransmitterEmpty = 0x40;
constexpr std::uint8_t kDivisorLatchAccess = 0x80, kNineHundredBaudDivisorLow = 0x0C,
                       kEightDataBitsTwoStopBits = 0x07;
constexpr std::uint8_t kDtr = 0x01, kLoopback = 0x10;
constexpr int kProbeAttempts = 20;

}  // namespace

void LowLevelSupport::setPortBase(std::uint16_t base) {
    uart_ = {base,
             base,
             static_cast<std::uint16_t>(base + 1),
             static_cast<std::uint16_t>(base + 2),
             static_cast<std::uint16_t>(base + 3),
             static_cast<std::uint16_t>(base + 4),
             static_cast<std::uint16_t>(base + 5),
             static_cast<std::uint16_t>(base + 6),
             static_cast<std::uint16_t>(base + 1),
             base};
}

void LowLevelSupport::runLinkFunction(std::int16_t& functionAndStatus, std::uint16_t portBase,
                                      std::span<std::int16_t> buffer) {
    setPortBase(portBase);
    keyAbortFlag_ = 0;
    const std::int16_t function = functionAndStatus;
    std::int16_t status = function;
    const bool usesPort = function >= linkFunction::Probe && function <= linkFunction::Last;
    // A BIOS base of 0 means the machine has no such port; I/O ports 0 to 6 belong to other
    // hardware, so nothing is sent there.
    if (usesPort && portBase == 0) {
        functionAndStatus = 0;
        return;
    }
    if (function == linkFunction::Probe) {
        status = probeUart();
    } else if (function == linkFunction::SendAndPoll) {
        sendUartByte(buffer.empty() ? 0 : static_cast<std::uint8_t>(buffer[0]));
        pollOnce();
    } else if (usesPort && protocol_) {
        status = protocol_->run(function, buffer).value_or(function);
    }
    functionAndStatus = keyAbortFlag_ ? std::int16_t{keyAbortFlag_} : status;
}

std::int16_t LowLevelSupport::probeUart() {
    pc_.outp(uart_.interruptEnable, 0x00);
    std::int16_t status = 0;
    for (int attempt = 0; attempt < kProbeAttempts && status == 0; ++attempt) {
        std::uint8_t step = 0;
        // Each check that fails ends the attempt with the step counter where it stands.
        const bool passed = [&] {
            pc_.outp(uart_.lineControl, kDivisorLatchAccess);
            if (pc_.inp(uart_.lineControl) != kDivisorLatchAccess) return false;
            step = 1;
            pc_.outp(uart_.divisorHigh, 0x00);
            if (pc_.inp(uart_.divisorHigh) != 0x00) return false;
            step = 2;
            pc_.outp(uart_.divisorLow, kNineHundredBaudDivisorLow);
            if (pc_.inp(uart_.divisorLow) != kNineHundredBaudDivisorLow) return false;
            step = 3;
            pc_.outp(uart_.lineControl, kEightDataBitsTwoStopBits);
            if (pc_.inp(uart_.lineControl) != kEightDataBitsTwoStopBits) return false;
            step = 4;
            pc_.outp(uart_.modemControl, pc_.inp(uart_.modemControl) | kLoopback);
            for (int i = 0; i < 3; ++i) delayUnit();
            for (int i = 0; i < 10; ++i) (void)pc_.inp(uart_.receiveBuffer);
            if (pc_.inp(uart_.lineStatus) & kDataReady) return false;
            step = 5;
            sendUartByte('T');
            for (int i = 0; i < 10; ++i) delayUnit();
            const std::optional<std::uint8_t> looped = receiveUartByte();
            if (!looped) return false;
            step = 6;
            return *looped == 'T';
        }();
        if (passed) {
            status = 1;
        } else {
            printHexByte(step);
            delayUnit();
        }
    }
    pc_.outp(uart_.modemControl, static_cast<std::uint8_t>(pc_.inp(uart_.modemControl) & ~kLoopback));
    pc_.outp(uart_.modemControl, static_cast<std::uint8_t>(pc_.inp(uart_.modemControl) & ~kDtr));
    return status;
}

std::optional<std::uint8_t> LowLevelSupport::receiveUartByte() {
    const std::uint8_t lineStatus = pc_.inp(uart_.lineStatus);
    if (!(lineStatus & kDataReady)) return std::nullopt;
    if (lineStatus & kLineErrors) {
        // Reading the status has cleared the error; the byte waits for the next poll.
        linkErrorFlag_ = 1;
        return std::nullopt;
    }
    return pc_.inp(uart_.receiveBuffer);
}

void LowLevelSupport::sendUartByte(std::uint8_t byte) {
    (void)pc_.awaitTransmitter(uart_.lineStatus, kTransmitterReady);
    pc_.outp(uart_.transmitHolding, byte);
    (void)pc_.awaitTransmitter(uart_.lineStatus, kTransmitterEmpty);
}

void LowLevelSupport::printHexByte(std::uint8_t value) {
    printHexDigit(static_cast<std::uint8_t>(value >> 4));
    printHexDigit(value);
}

void LowLevelSupport::printHexDigit(std::uint8_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    pc_.screen().print(std::string(1, kDigits[value & 0x0F]));
}

bool LowLevelSupport::drainReceived() {
    // No unit leaves more than a few echoes waiting; a line that brings this many is a far end
    // that does not stop, and no answer could be told apart from its bytes.
    constexpr int kMostBytes = 64;
    for (int taken = 0; receiveUartByte(); ++taken)
        if (taken == kMostBytes) return false;
    return true;
}

std::optional<std::uint8_t> LowLevelSupport::awaitByte(int& pollsLeft) {
    while (pollsLeft > 0) {
        // The polls that would find nothing pass in one wait, which ends when the byte comes.
        pollsLeft -= pc_.skipQuietPolls(uart_.lineStatus, 0, pollsLeft);
        if (pollsLeft == 0) break;
        --pollsLeft;
        if (std::optional<std::uint8_t> byte = receiveUartByte()) return byte;
    }
    return std::nullopt;
}

bool LowLevelSupport::sendReadRequest(std::uint8_t command, std::uint8_t address) {
    delayUnit();
    sendUartByte(command);
    delayUnit();
    delayHalfUnit();
    delayUnit();
    if (!drainReceived()) return false;
    sendUartByte(address);
    delayHalfUnit();
    return true;
}

void LowLevelSupport::checkKeyboard() {
    if (pc_.keyWaiting()) keyAbortFlag_ = static_cast<std::uint8_t>(kKeyAborted);
}

}  // namespace tavo::lowlevel
