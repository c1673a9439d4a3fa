#pragma once
// A serial line to a far end simulated inside the process (the test machine's radios and
// programmer units). Bytes cross the line at the byte time of the programmed settings.
#include <deque>
#include <memory>

#include "platform/serial_backend.h"

namespace tavo::platform {

class SimulatedLine;

// The far end. It hears each byte once it has crossed the wire and answers through the line.
class SerialPeer {
public:
    virtual ~SerialPeer() = default;
    virtual void hear(std::uint8_t byte, Nanos at, SimulatedLine& line) = 0;
};

class SimulatedLine final : public SerialBackend {
public:
    SimulatedLine(Clock& clock, SerialPeer& peer);

    // The far end sends a byte; it starts on the wire no earlier than notBefore and after the
    // byte before it, and reaches the UART one byte time later.
    void send(std::uint8_t byte, Nanos notBefore, bool lineError = false);
    const LineSettings& settings() const { return settings_; }
    bool dtr() const { return dtr_; }
    bool rts() const { return rts_; }
    // Pulls the plug: nothing more crosses in either direction until reconnect().
    void disconnect() { connected_ = false; incoming_.clear(); }
    void reconnect() { connected_ = true; }

    bool present() override { return true; }
    void transmit(std::uint8_t byte, Nanos wireDoneAt) override;
    void setLineSettings(const LineSettings& settings) override { settings_ = settings; }
    void setModemLines(bool dtr, bool rts) override { dtr_ = dtr; rts_ = rts; }
    std::optional<ReceivedByte> receive() override;
    Nanos nextEventTime() const override;

private:
    struct InFlight {
        ReceivedByte byte;
        Nanos arrival;
    };
    Clock& clock_;
    SerialPeer& peer_;
    LineSettings settings_;
    bool dtr_ = true, rts_ = true, connected_ = true;
    std::deque<InFlight> incoming_;
    Nanos lineFreeAt_ = 0;
};

}  // namespace tavo::platform
