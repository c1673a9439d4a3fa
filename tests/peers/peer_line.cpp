/*
 * Joins a unit to the simulated line and makes its endless stream piecemeal. sendWithoutEnd()
 * starts the stream, and each receive() extends it to the clock's present before reading. hangUp()
 * stops the stream before it disconnects the line.
 */
#include "peer_line.h"

namespace tavo::peers {

PeerLine::PeerLine(platform::Clock& clock, WiredUnit& unit) : clock_(clock), unit_(unit), line_(clock, *this) {}

void PeerLine::hear(std::uint8_t byte, Nanos at, platform::SimulatedLine&) { unit_.hear(byte, at, *this); }

void PeerLine::hangUp() {
    streaming_ = false;
    line_.disconnect();
}

void PeerLine::sendWithoutEnd(Nanos from) {
    if (streaming_) return;
    streaming_ = true;
    streamNextStart_ = from;
    // kNever means nothing is sent yet, so extendStream() sends a first byte even when from lies
    // ahead of the clock.
    streamLastArrival_ = platform::kNever;
    extendStream();
}

std::optional<platform::ReceivedByte> PeerLine::receive() {
    extendStream();
    return line_.receive();
}

void PeerLine::extendStream() {
    if (!streaming_) return;
    const Nanos byteTime = line_.settings().byteTime();
    const Nanos now = clock_.now();
    while (streamLastArrival_ == platform::kNever || streamLastArrival_ <= now) {
        line_.send(streamValue_++, streamNextStart_);
        streamLastArrival_ = streamNextStart_ + byteTime;
        streamNextStart_ = streamLastArrival_;
    }
}

std::function<std::unique_ptr<platform::SerialBackend>(platform::Clock&)> onSimulatedLine(
    WiredUnit& unit, platform::SimulatedLine** line) {
    return [&unit, line](platform::Clock& clock) {
        auto made = std::make_unique<PeerLine>(clock, unit);
        // The line belongs to the returned backend, so this pointer is good only while that lives.
        if (line) *line = &made->line();
        return made;
    };
}

}  // namespace tavo::peers
