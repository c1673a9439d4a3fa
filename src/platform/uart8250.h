#pragma once
// Register model of an 8250 UART behind I/O ports base + 0 to base + 7.
#include <cstdint>
#include <deque>
#include <memory>

#include "platform/clock.h"
#include "platform/serial_backend.h"

namespace tavo::platform {

class Uart8250 {
public:
    // Register offsets from the base.
    enum Register { Data = 0, InterruptEnable = 1, InterruptId = 2, LineControl = 3,
                    ModemControl = 4, LineStatus = 5, ModemStatus = 6, Scratch = 7 };
    // Line status bits.
    static constexpr std::uint8_t kDataReady = 0x01, kOverrun = 0x02, kParityError = 0x04,
                                  kFramingError = 0x08, kBreak = 0x10, kThrEmpty = 0x20,
                                  kTransmitterEmpty = 0x40;
    static constexpr std::uint8_t kLoopback = 0x10;  // modem control bit 4

    // pollCost: what a line-status read that finds no byte waiting costs on the clock.
    Uart8250(Clock& clock, std::unique_ptr<SerialBackend> backend, Nanos pollCost);
    ~Uart8250();

    std::uint8_t read(int offset);   // a port with no device behind it reads FFh
    void write(int offset, std::uint8_t value);
    // Grows with every byte sent or received, so the keyboard can tell idling from a transfer.
    std::uint64_t activity() const { return activity_; }

    // What lets the machine serve polls ahead of time. A poll of the line status that finds
    // no byte charges the poll time, paid early when the transmitter changes (see Clock).
    Nanos pollCost() const;
    // The moment after `at` at which the transmitter's status bits next change, or kNever.
    Nanos transmitterChangesAt(Nanos at) const;
    // True when no received byte waits (nor one looped back in loopback mode), so a poll finds
    // nothing until a byte arrives from the device.
    bool nothingToReceive();
    // True when a received byte waits and the transmitter is idle: the line status and the
    // receive buffer read the same now as at any later moment until the program takes it.
    bool byteWaitsUnchanging();
    SerialBackend& backend() { return *backend_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<SerialBackend> backend_;
    std::uint64_t activity_ = 0;
};

}  // namespace tavo::platform
