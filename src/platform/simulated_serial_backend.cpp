#include "platform/simulated_serial_backend.h"

#include <algorithm>

namespace tavo::platform {

SimulatedLine::SimulatedLine(Clock& clock, SerialPeer& peer) : clock_(clock), peer_(peer) {}

void SimulatedLine::send(std::uint8_t byte, Nanos notBefore, bool lineError) {
    if (!connected_) return;
    const Nanos start = std::max(notBefore, lineFreeAt_);
    lineFreeAt_ = start + settings_.byteTime();
    ReceivedByte received;
    received.value = byte;
    received.framingError = lineError;
    incoming_.push_back({received, lineFreeAt_});
}

void SimulatedLine::transmit(std::uint8_t byte, Nanos wireDoneAt) {
    if (connected_) peer_.hear(byte, wireDoneAt, *this);
}

std::optional<ReceivedByte> SimulatedLine::receive() {
    if (incoming_.empty() || incoming_.front().arrival > clock_.now()) return std::nullopt;
    ReceivedByte byte = incoming_.front().byte;
    incoming_.pop_front();
    return byte;
}

Nanos SimulatedLine::nextEventTime() const {
    return incoming_.empty() ? kNever : incoming_.front().arrival;
}

}  // namespace tavo::platform
