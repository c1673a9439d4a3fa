#include "platform/uart8250.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tavo::platform {

namespace {

constexpr std::uint8_t kFloatingBus = 0xFF;
constexpr std::uint8_t kNoInterruptPending = 0x01;
constexpr std::uint8_t kDivisorLatchAccess = 0x80;  // line control bit 7
constexpr std::uint8_t kDtr = 0x01, kRts = 0x02, kOut1 = 0x04, kOut2 = 0x08;
constexpr int kInputClock = 115200;  // baud at divisor 1
// The far ends leave their echoes unread for a while; a FIFO this deep never fills on a
// working link, so an overrun means the program stopped reading altogether.
constexpr std::size_t kReceiveFifoSize = 4096;

LineSettings lineSettingsOf(std::uint16_t divisor, std::uint8_t lineControl) {
    LineSettings s;
    s.baud = kInputClock / divisor;
    s.dataBits = 5 + (lineControl & 0x03);
    // One and a half stop bits (5 data bits) take as long as two, near enough.
    s.stopBits = (lineControl & 0x04) ? 2 : 1;
    const bool parityOn = lineControl & 0x08, even = lineControl & 0x10, stick = lineControl & 0x20;
    s.parity = !parityOn ? 'N' : stick ? (even ? 'S' : 'M') : (even ? 'E' : 'O');
    return s;
}

}  // namespace

struct Uart8250::Impl {
    Impl(Clock& c, SerialBackend& b, std::uint64_t& a, Nanos cost)
        : clock(c), backend(b), activity(a), pollCost(cost) {}

    Clock& clock;
    SerialBackend& backend;
    std::uint64_t& activity;
    Nanos pollCost;

    std::uint8_t interruptEnable = 0, lineControl = 0, modemControl = 0, scratch = 0;
    std::uint16_t divisor = 0;
    // Timing of the transmitter until the program sets a divisor of its own.
    LineSettings line;
    std::optional<LineSettings> lineSent;
    std::optional<std::pair<bool, bool>> modemLinesSent;  // DTR, RTS

    Nanos transmitStartsAt = 0;  // the last byte written leaves the holding register
    Nanos shiftRegisterFreeAt = 0;
    struct LoopedByte {
        std::uint8_t value;
        Nanos arrivesAt;
    };
    std::deque<LoopedByte> looped;

    std::deque<ReceivedByte> fifo;
    bool overrunPending = false;
    std::uint8_t lastReceived = 0;

    bool loopback() const { return modemControl & kLoopback; }
    bool dlab() const { return lineControl & kDivisorLatchAccess; }

    void lineSettingsChanged() {
        if (divisor == 0) return;
        line = lineSettingsOf(divisor, lineControl);
        if (lineSent != line) {
            backend.setLineSettings(line);
            lineSent = line;
        }
    }

    void modemControlChanged() {
        if (loopback()) return;  // the device's lines stay as they were
        const std::pair<bool, bool> lines{(modemControl & kDtr) != 0, (modemControl & kRts) != 0};
        if (modemLinesSent != lines) {
            backend.setModemLines(lines.first, lines.second);
            modemLinesSent = lines;
        }
    }

    void accept(const ReceivedByte& byte) {
        if (fifo.size() >= kReceiveFifoSize) {
            overrunPending = true;
            return;
        }
        fifo.push_back(byte);
    }

    void collectReceived() {
        // In loopback the receiver listens to the transmitter only: what the wire brings
        // meanwhile is lost, as on the chip.
        while (auto byte = backend.receive())
            if (!loopback()) accept(*byte);
        const Nanos now = clock.now();
        while (!looped.empty() && looped.front().arrivesAt <= now) {
            accept(ReceivedByte{looped.front().value});
            looped.pop_front();
        }
    }

    void transmit(std::uint8_t value) {
        const Nanos now = clock.now();
        transmitStartsAt = std::max(now, shiftRegisterFreeAt);
        shiftRegisterFreeAt = transmitStartsAt + line.byteTime();
        if (loopback())
            looped.push_back({value, shiftRegisterFreeAt});
        else
            backend.transmit(value, shiftRegisterFreeAt);
        ++activity;
    }

    std::uint8_t readReceiveBuffer() {
        collectReceived();
        if (!fifo.empty()) {
            lastReceived = fifo.front().value;
            fifo.pop_front();
            ++activity;
        }
        return lastReceived;
    }

    std::uint8_t readLineStatus() {
        collectReceived();
        const Nanos now = clock.now();
        std::uint8_t status = 0;
        if (!fifo.empty()) {
            ReceivedByte& head = fifo.front();
            status |= kDataReady;
            if (head.overrun) status |= kOverrun;
            if (head.parityError) status |= kParityError;
            if (head.framingError) status |= kFramingError;
            if (head.breakSignal) status |= kBreak;
            // Reading line status clears the error bits; the byte itself waits for RBR.
            head.overrun = head.parityError = head.framingError = head.breakSignal = false;
        }
        if (overrunPending) {
            status |= kOverrun;
            overrunPending = false;
        }
        if (now >= transmitStartsAt) status |= kThrEmpty;
        if (now >= shiftRegisterFreeAt) status |= kTransmitterEmpty;
        if (!(status & kTransmitterEmpty) || !(status & kDataReady)) clock.spend(pollCost, transmitterChangesAt(now));
        return status;
    }

    Nanos transmitterChangesAt(Nanos at) const {
        if (at < transmitStartsAt) return transmitStartsAt;
        if (at < shiftRegisterFreeAt) return shiftRegisterFreeAt;
        return kNever;
    }

    std::uint8_t readModemStatus() {
        if (!loopback()) return backend.modemStatus();
        std::uint8_t status = 0;
        if (modemControl & kRts) status |= 0x10;   // CTS
        if (modemControl & kDtr) status |= 0x20;   // DSR
        if (modemControl & kOut1) status |= 0x40;  // RI
        if (modemControl & kOut2) status |= 0x80;  // DCD
        return status;
    }
};

Uart8250::Uart8250(Clock& clock, std::unique_ptr<SerialBackend> backend, Nanos pollCost)
    : backend_(std::move(backend)) {
    impl_ = std::make_unique<Impl>(clock, *backend_, activity_, pollCost);
    clock.addWakeSource(backend_.get());
}

Uart8250::~Uart8250() { impl_->clock.removeWakeSource(backend_.get()); }

Nanos Uart8250::pollCost() const { return impl_->pollCost; }

Nanos Uart8250::transmitterChangesAt(Nanos at) const { return impl_->transmitterChangesAt(at); }

bool Uart8250::nothingToReceive() {
    if (!backend_->present()) return false;  // the floating bus reads as a byte waiting
    Impl& u = *impl_;
    u.collectReceived();
    return u.fifo.empty() && u.looped.empty() && !u.overrunPending && !u.loopback();
}

bool Uart8250::byteWaitsUnchanging() {
    if (!backend_->present()) return false;
    Impl& u = *impl_;
    u.collectReceived();
    return !u.fifo.empty() && u.looped.empty() && u.clock.now() >= u.shiftRegisterFreeAt;
}

std::uint8_t Uart8250::read(int offset) {
    if (!backend_->present()) return kFloatingBus;
    Impl& u = *impl_;
    switch (offset) {
    case Data: return u.dlab() ? static_cast<std::uint8_t>(u.divisor & 0xFF) : u.readReceiveBuffer();
    case InterruptEnable:
        return u.dlab() ? static_cast<std::uint8_t>(u.divisor >> 8) : u.interruptEnable;
    case InterruptId: return kNoInterruptPending;
    case LineControl: return u.lineControl;
    case ModemControl: return u.modemControl;
    case LineStatus: return u.readLineStatus();
    case ModemStatus: return u.readModemStatus();
    case Scratch: return u.scratch;
    default: return kFloatingBus;
    }
}

void Uart8250::write(int offset, std::uint8_t value) {
    if (!backend_->present()) return;
    Impl& u = *impl_;
    switch (offset) {
    case Data:
        if (u.dlab()) {
            u.divisor = static_cast<std::uint16_t>((u.divisor & 0xFF00) | value);
            u.lineSettingsChanged();
        } else {
            u.transmit(value);
        }
        break;
    case InterruptEnable:
        if (u.dlab()) {
            u.divisor = static_cast<std::uint16_t>((u.divisor & 0x00FF) | (value << 8));
            u.lineSettingsChanged();
        } else {
            u.interruptEnable = value & 0x0F;
        }
        break;
    case LineControl:
        u.lineControl = value;
        u.lineSettingsChanged();
        break;
    case ModemControl:
        u.modemControl = value & 0x1F;
        u.modemControlChanged();
        break;
    case Scratch: u.scratch = value; break;
    default: break;  // identification and the status registers take no writes
    }
}

}  // namespace tavo::platform
