#pragma once
// A unit model on a simulated line of the machine's clock, for TestMachineOptions::com1Factory.
#include <functional>
#include <memory>

#include "platform/simulated_serial_backend.h"
#include "unit_wire.h"

namespace tavo::peers {

// The line of the test machine with a unit model at its far end. Besides what the simulated
// line carries it can carry a stream without end, made only as far as the PC's clock has come.
class PeerLine final : public platform::SerialBackend, private platform::SerialPeer, private UnitWire {
public:
    PeerLine(platform::Clock& clock, WiredUnit& unit);

    platform::SimulatedLine& line() { return line_; }

    bool present() override { return true; }
    void transmit(std::uint8_t byte, Nanos wireDoneAt) override { line_.transmit(byte, wireDoneAt); }
    void setLineSettings(const platform::LineSettings& settings) override { line_.setLineSettings(settings); }
    void setModemLines(bool dtr, bool rts) override { line_.setModemLines(dtr, rts); }
    std::optional<platform::ReceivedByte> receive() override;
    Nanos nextEventTime() const override { return line_.nextEventTime(); }

private:
    void hear(std::uint8_t byte, Nanos at, platform::SimulatedLine& line) override;
    void send(std::uint8_t byte, Nanos notBefore, bool lineError) override { line_.send(byte, notBefore, lineError); }
    void hangUp() override;
    void sendWithoutEnd(Nanos from) override;
    // Keeps one byte of the endless stream still on its way, so the clock sees when it comes.
    void extendStream();

    platform::Clock& clock_;
    WiredUnit& unit_;
    platform::SimulatedLine line_;
    bool streaming_ = false;
    Nanos streamNextStart_ = 0, streamLastArrival_ = 0;
    std::uint8_t streamValue_ = 0;
};

// A factory for TestMachineOptions::com1Factory: the unit on a simulated line of the machine's
// clock. When line is given it receives the line, so a test can pull the plug or look at the
// settings the program chose.
std::function<std::unique_ptr<platform::SerialBackend>(platform::Clock&)> onSimulatedLine(
    WiredUnit& unit, platform::SimulatedLine** line = nullptr);

}  // namespace tavo::peers
