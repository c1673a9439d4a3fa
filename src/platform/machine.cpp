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

void Machine::endIfTerminationAsked() {
    if (terminationRequested()) throw ProgramEnd(128 + terminationSignal());
}

void Machine::service() {
    servePause();
    endIfTerminationAsked();
    if (clock_->now() - lastShown_ >= kShowInterval) refreshDisplay();
}

Nanos Machine::pauseStart(Nanos now, Nanos lastEnd, bool linesQuietSinceLastEnd) const {
    const bool follows = linesQuietSinceLastEnd && now >= lastEnd && now - lastEnd < kPauseChainWindow;
    return follows ? lastEnd : now;
}

void Machine::pause(Nanos duration) {
    if (pauseDue_ == kNoPause)
        pauseDue_ = pauseStart(clock_->now(), lastPauseEnd_, serialActivity() == serialActivityAtPauseEnd_);
    pauseDue_ += std::max<Nanos>(duration, 0);
}

// A run of line-status polls that find nothing, worked out ahead from the machine's state.
struct Machine::QuietPolls {
    int polls = 0;         // how many find nothing
    int pausesServed = 0;  // the pauses they serve, one before each poll at most
    Nanos lastPauseEnd = 0, debt = 0;
    Nanos pauseDue = kNoPause;  // the pause after the last of them
    Nanos now = 0;              // the clock after the last of them (and its payment of the debt)
    Nanos end() const { return pauseDue == kNoPause ? now : pauseDue; }
};

// From `start` on, each poll serves the pending pause, reads the line status (which charges
// the poll time, as Uart8250 does) and then the program pauses `interval`. A byte that arrives
// at byteArrival is found by the first poll at or after it, and ends a payment of the debt
// early.
Machine::QuietPolls Machine::planQuietPolls(const Uart8250& uart, Nanos start, Nanos interval, int most,
                                            Nanos byteArrival) const {
    QuietPolls plan;
    plan.lastPauseEnd = lastPauseEnd_;
    plan.debt = clock_->debt();
    plan.pauseDue = pauseDue_;
    plan.now = start;
    bool linesQuiet = serialActivity() == serialActivityAtPauseEnd_;
    while (plan.polls < most) {
        const Nanos at = plan.pauseDue == kNoPause ? plan.now : std::max(plan.now, plan.pauseDue);
        if (byteArrival <= at) break;
        if (interval <= 0 && plan.pauseDue == kNoPause && uart.transmitterChangesAt(at) == kNever) {
            // Back-to-back polls with the transmitter idle take no time until the one that pays
            // the debt: a whole stretch of them at once, as a time-out of thousands of polls is.
            const Nanos cost = uart.pollCost();
            const int left = most - plan.polls;
            const std::int64_t toPayment = Clock::spendsToPayment(plan.debt, cost);
            if (toPayment > left) {
                plan.debt += left * cost;
                plan.polls = most;
                break;
            }
            const Clock::Charge charged = Clock::charge(plan.debt, toPayment * cost, at, kNever);
            plan.polls += static_cast<int>(toPayment);
            plan.debt = charged.debt;
            plan.now = std::max(at, std::min(charged.paidUntil, byteArrival));
            continue;
        }
        if (plan.pauseDue != kNoPause) {
            plan.lastPauseEnd = plan.pauseDue;
            ++plan.pausesServed;
            linesQuiet = true;
            plan.pauseDue = kNoPause;
        }
        const Clock::Charge charged = Clock::charge(plan.debt, uart.pollCost(), at, uart.transmitterChangesAt(at));
        plan.debt = charged.debt;
        plan.now = charged.paid ? std::max(at, std::min(charged.paidUntil, byteArrival)) : at;
        ++plan.polls;
        if (interval > 0) plan.pauseDue = pauseStart(plan.now, plan.lastPauseEnd, linesQuiet) + interval;
    }
    return plan;
}

int Machine::skipQuietPolls(std::uint16_t lineStatusPort, Nanos interval, int most, Nanos thenPause) {
    int offset = 0;
    Uart8250* uart = uartAt(lineStatusPort, offset);
    if (!uart || offset != Uart8250::LineStatus || most <= 0 || terminationRequested() || !uart->nothingToReceive())
        return 0;
    const Nanos start = clock_->now();
    const QuietPolls quiet = planQuietPolls(*uart, start, interval, most, kNever);
    // One wait for the whole run; the screen is still shown every 50 ms meanwhile.
    const Nanos end = quiet.end() + std::max<Nanos>(thenPause, 0);
    Nanos arrival = kNever;
    for (;;) {
        clock_->waitForInput(std::min(end, lastShown_ + kShowInterval), WakeKind::Serial);
        const Nanos now = clock_->now();
        if (terminationRequested() || !uart->nothingToReceive()) {
            arrival = now;  // the next poll, or the next look, takes it from here
            break;
        }
        if (now >= end) break;
        if (now >= lastShown_ + kShowInterval) refreshDisplay();
    }
    const QuietPolls done = arrival == kNever ? quiet : planQuietPolls(*uart, start, interval, most, arrival);
    if (done.pausesServed > 0) {
        lastPauseEnd_ = done.lastPauseEnd;
        serialActivityAtPauseEnd_ = serialActivity();
        pausesServed_ += static_cast<std::uint64_t>(done.pausesServed);
    }
    clock_->setDebt(done.debt);
    pauseDue_ = done.pauseDue;
    return done.polls;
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
    endIfTerminationAsked();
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

std::uint8_t Machine::awaitTransmitter(std::uint16_t lineStatusPort, std::uint8_t transmitterBits) {
    int offset = 0;
    Uart8250* uart = uartAt(lineStatusPort, offset);
    for (;;) {
        const std::uint8_t status = inp(lineStatusPort);
        if ((status & transmitterBits) || !uart || offset != Uart8250::LineStatus) return status;
        const Nanos changes = uart->transmitterChangesAt(clock_->now());
        if (changes == kNever) continue;
        // A byte that arrives meanwhile ends the wait, as it ends a payment: the next poll
        // sees it (and clears its error bits) as the polls one by one would.
        clock_->waitForInput(changes, WakeKind::Serial);
        clock_->setDebt(0);
    }
}

std::uint8_t Machine::inp(std::uint16_t port) {
    int offset = 0;
    Uart8250* uart = uartAt(port, offset);
    // A byte that has already arrived reads the same whenever the pending pause ends, so the
    // pause stays owed, for the next step that time can tell (a byte sent, the clock, a key).
    const bool takenEarly = uart && pauseDue_ != kNoPause &&
                            (offset == Uart8250::LineStatus || offset == Uart8250::Data) && uart->byteWaitsUnchanging();
    if (!takenEarly) service();
    else endIfTerminationAsked();
    if (uart) return uart->read(offset);
    if (port == kLptStatusPort) return printer_->status();
    return 0xFF;
}

void Machine::outp(std::uint16_t port, std::uint8_t value) {
    servePause();
    int offset = 0;
    if (Uart8250* uart = uartAt(port, offset)) uart->write(offset, value);
}

}  // namespace tavo::platform
