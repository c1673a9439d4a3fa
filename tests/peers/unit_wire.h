#pragma once
// What the simulated far ends of the serial link share: the wire a unit model sends through,
// the fault window of its replies and the log of what it heard. The same model runs on a
// simulated line in virtual time (peer_line.h) and on a pty in real time (pty_unit_server.h).
#include <cstdint>
#include <vector>

#include "platform/clock.h"

namespace tavo::peers {

using platform::Nanos;

// Where a unit's bytes go. A byte starts on the wire no earlier than notBefore and after the
// byte before it.
class UnitWire {
public:
    virtual ~UnitWire() = default;
    virtual void send(std::uint8_t byte, Nanos notBefore, bool lineError) = 0;
    // The line goes dead in both directions.
    virtual void hangUp() = 0;
    // From `from` on the far end sends one byte after another without end, as fast as the
    // line carries them (a transmitter stuck on), the values counting up from 0.
    virtual void sendWithoutEnd(Nanos from) = 0;
};

// A unit model: it hears each byte once the byte has crossed the wire.
class WiredUnit {
public:
    virtual ~WiredUnit() = default;
    virtual void hear(std::uint8_t byte, Nanos at, UnitWire& wire) = 0;
};

// Replies first .. first + count - 1 (1-based) of one kind; first 0: none; count < 0: every
// reply from first on.
struct ReplyFault {
    int first = 0;
    int count = 1;
    bool covers(int reply) const { return first > 0 && reply >= first && (count < 0 || reply < first + count); }
};

// The faults every simulated unit can be given; its own header says which bytes its block
// replies are.
struct UnitFaults {
    bool silent = false;        // hears nothing, answers nothing
    bool noEcho = false;        // answers without echoing
    ReplyFault corruptByte;     // block replies with one data byte wrong
    ReplyFault lineError;       // block replies with one data byte marked as a framing error
    ReplyFault dropByte;        // block replies without their last data byte
    long disconnectAfter = 0;   // the line goes dead once this many bytes were heard; 0: never
    long babbleAfter = 0;       // once this many bytes were heard the unit answers nothing more
                                // and sends without end; 0: never
    Nanos slowAnswer = 0;       // every answer starts this much later than it could
};

struct HeardByte {
    std::uint8_t value;
    Nanos at;  // when it had crossed the wire
};

// How a silent unit takes a byte: not at all, or logged (the line may still go dead) and then
// ignored.
enum class Silence { HearsNothing, LogsAndIgnores };

// What a unit heard and the faults of its line that act before the unit heeds a byte.
class HeardLog {
public:
    explicit HeardLog(Silence silence) : silence_(silence) {}

    // Takes a byte that crossed the wire: logs it, hangs the line up once
    // faults.disconnectAfter bytes were heard, and from faults.babbleAfter bytes on sends
    // without end from streamFrom. True when the unit is to heed the byte.
    bool heeds(std::uint8_t byte, Nanos at, const UnitFaults& faults, UnitWire& wire, Nanos streamFrom) {
        if (hungUp_ || (faults.silent && silence_ == Silence::HearsNothing)) return false;
        heard_.push_back({byte, at});
        const long heardCount = static_cast<long>(heard_.size());
        if (faults.disconnectAfter > 0 && heardCount >= faults.disconnectAfter) {
            hungUp_ = true;
            wire.hangUp();
            return false;
        }
        if (faults.silent) return false;
        if (!babbling_ && faults.babbleAfter > 0 && heardCount >= faults.babbleAfter) {
            babbling_ = true;
            wire.sendWithoutEnd(streamFrom);
        }
        return !babbling_;
    }

    const std::vector<HeardByte>& bytes() const { return heard_; }
    bool hungUp() const { return hungUp_; }
    bool babbling() const { return babbling_; }

private:
    Silence silence_;
    std::vector<HeardByte> heard_;
    bool hungUp_ = false, babbling_ = false;
};

}  // namespace tavo::peers
