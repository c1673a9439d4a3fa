#include "platform/machine.h"

#include <algorithm>

#include "platform/termination.h"

namespace tavo::platform {

namespace {
constexpr Nanos kShowInterval = 50 * kMillisecond;
// How late a pause may start after the previous one was due to end and still count as
// following it directly: the host's wake-up latency, not a gap the program meant.
constexpr Nanos kPauseChainWindow = 200 * kMicrosecond;
constexpr std::uint16_t kLptStatusPort = Machine::kLpt1Port + 1;

std::unique_ptr<Uart8250> makeUart(Clock& clock, std::unique_ptr<SerialBackend> backend,
                                   Nanos pollCost) {
    if (!backend) return nullptr;
    return std::make_unique<Uart8250>(clock, std::move(backend), pollCost);
}
}  // namespace

Machine::Machine(MachineParts parts)
    : clock_(std::move(parts.clock)),
      console_(video_),
      bios_(*clock_),
      keys_(std::move(parts.keys)),
      keyboard_(*keys_, bios_),
      display_(std::move(parts.display)),
      com1_(makeUart(*clock_, std::move(parts.com1), parts.pollCost)),
      com2_(makeUart(*clock_, std::move(parts.com2), parts.pollCost)),
      printer_(std::move(parts.printer)),
      dos_(std::make_unique<DosFiles>(parts.currentDirectory, errors_, *printer_)),
      commandTail_(std::move(parts.commandTail)) {
    clock_->addWakeSource(keys_.get());
    bios_.pokeWord(BiosDataArea::kCom1Base, com1_ ? kCom1Port : 0);
    bios_.pokeWord(BiosDataArea::kCom2Base, com2_ ? kCom2Port : 0);
}

Machine::~Machine() { clock_->removeWakeSource(keys_.get()); }

void Machine::refreshDisplay() {
    if (display_) {
        // Only a changed screen is handed on: an idle program reads the keyboard a hundred
        // times a second.
        if (!shownOnce_ || video_.changeCount() != changesShown_ || !(console_.cursor() == cursorShown_)) {
            display_->show(video_, console_.cursor());
            shownOnce_ = true;
            changesShown_ = video_.changeCount();
            cursorShown_ = console_.cursor();
        }
        for (; bellsShown_ < console_.bellCount(); ++bellsShown_) display_->bell();
    }
    lastShown_ = clock_->now();
}

void Machine::service() {
    servePause();
    if (terminationRequested()) throw ProgramEnd(128 + terminationSignal());
    if (clock_->now() - lastShown_ >= kShowInterval) refreshDisplay();
}

void Machine::pause(Nanos duration) {
    if (pauseDue_ == kNoPause) {
        const Nanos now = clock_->now();
        const bool follows = serialActivity() == serialActivityAtPauseEnd_ && now >= lastPauseEnd_ &&
                             now - lastPauseEnd_ < kPauseChainWindow;
        pauseDue_ = follows ? lastPauseEnd_ : now;
    }
    pauseDue_ += std::max<Nanos>(duration, 0);
}

void Machine::servePause() {
    if (pauseDue_ == kNoPause) return;
    const Nanos due = pauseDue_;
    pauseDue_ = kNoPause;
    clock_->sleepUntil(due);
    lastPauseEnd_ = due;
    serialActivityAtPauseEnd_ = serialActivity();
    ++pausesServed_;
}

std::uint64_t Machine::serialActivity() const {
    return (com1_ ? com1_->activity() : 0) + (com2_ ? com2_->activity() : 0);
}

std::string Machine::inkey() {
    servePause();
    if (terminationRequested()) throw ProgramEnd(128 + terminationSignal());
    refreshDisplay();
    std::string key = keyboard_.read();
    if (!key.empty()) {
        emptyKeyReads_ = 0;
        return key;
    }
    // Two empty reads in a row with nothing between them: the program is idling at a key
    // wait, so let the next key (or the next second) come to us instead of spinning.
    if (++emptyKeyReads_ >= 2 && activity() == activityAtEmptyRead_) {
        clock_->waitForInput(clock_->nextWholeSecond(), WakeKind::Keyboard);
        key = keyboard_.read();
        if (!key.empty()) emptyKeyReads_ = 0;
    }
    activityAtEmptyRead_ = activity();
    return key;
}

bool Machine::keyWaiting() {
    service();
    return keyboard_.keyWaiting();
}

void Machine::discardTypeAhead() { keyboard_.discardTypeAhead(); }

std::uint8_t Machine::peek(std::uint16_t segment, std::uint16_t offset) {
    if (segment == kBiosSegment) return bios().peek(offset);
    if (segment == kColourVideoSegment) return video_.peek(offset);
    return 0xFF;
}

void Machine::poke(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) {
    if (segment == kBiosSegment) bios_.poke(offset, value);
    else if (segment == kColourVideoSegment) video_.poke(offset, value);
}

Uart8250* Machine::uartAt(std::uint16_t port, int& offset) {
    if (com1_ && port >= kCom1Port && port < kCom1Port + 8) {
        offset = port - kCom1Port;
        return com1_.get();
    }
    if (com2_ && port >= kCom2Port && port < kCom2Port + 8) {
        offset = port - kCom2Port;
        return com2_.get();
    }
    return nullptr;
}

std::uint8_t Machine::inp(std::uint16_t port) {
    service();
    int offset = 0;
    if (Uart8250* uart = uartAt(port, offset)) return uart->read(offset);
    if (port == kLptStatusPort) return printer_->status();
    return 0xFF;
}

void Machine::outp(std::uint16_t port, std::uint8_t value) {
    servePause();
    int offset = 0;
    if (Uart8250* uart = uartAt(port, offset)) uart->write(offset, value);
}

}  // namespace tavo::platform
