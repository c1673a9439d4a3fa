#pragma once
// What stands behind a UART: a Linux serial device or a simulated far end.
#include <cstdint>
#include <optional>

#include "platform/clock.h"

namespace tavo::platform {

struct LineSettings {
    int baud = 9600;
    int dataBits = 8;
    char parity = 'N';  // 'N', 'O', 'E', 'M', 'S'
    int stopBits = 1;
    bool operator==(const LineSettings&) const = default;
    // Time one character takes on the wire: start bit, data, parity, stop bits.
    Nanos byteTime() const;
};

struct ReceivedByte {
    std::uint8_t value = 0;
    bool overrun = false, parityError = false, framingError = false, breakSignal = false;
    bool anyError() const { return overrun || parityError || framingError || breakSignal; }
};

class SerialBackend : public WakeSource {
public:
    // False while there is no device behind the port (the bus floats). A backend may try to
    // reach its device again when asked.
    virtual bool present() = 0;
    // A character that leaves the UART; it has crossed the wire at wireDoneAt.
    virtual void transmit(std::uint8_t byte, Nanos wireDoneAt) = 0;
    virtual void setLineSettings(const LineSettings& settings) = 0;
    virtual void setModemLines(bool dtr, bool rts) = 0;
    // The next character that has arrived by now, or nothing.
    virtual std::optional<ReceivedByte> receive() = 0;
    // CTS, DSR, RI and DCD in bits 4 to 7, as the modem status register shows them.
    virtual std::uint8_t modemStatus() { return 0; }
};

}  // namespace tavo::platform
