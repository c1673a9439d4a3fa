#pragma once
// Keys as the programs see them: "" when no key waits, one character for an ordinary key,
// character 0 followed by the scan code for an extended key.
#include <deque>
#include <optional>
#include <string>

#include "platform/bios_data_area.h"
#include "platform/clock.h"

namespace tavo::platform {

namespace key {
inline const std::string Enter = "\r", Tab = "\t", Backspace = "\b", Esc = "\x1b";
inline std::string extended(int scanCode) { return std::string(1, '\0') + char(scanCode); }
inline const std::string F1 = extended(59), Up = extended(72), Left = extended(75),
                         Right = extended(77), Down = extended(80), PgUp = extended(73),
                         PgDn = extended(81), Home = extended(71), End = extended(79),
                         Ins = extended(82), Del = extended(83), ShiftTab = extended(15);
inline std::string function(int n) { return extended(58 + n); }  // F1..F10
}  // namespace key

// Where keys come from: the terminal, or a test's script.
class KeySource : public WakeSource {
public:
    WakeKind wakeKind() const override { return WakeKind::Keyboard; }
    // The next key typed by now, as a key text (letters as typed), or nothing.
    virtual std::optional<std::string> nextKey() = 0;
};

// The keyboard buffer. Letters come out with their case swapped while the Caps Lock bit of
// the BIOS keyboard flags is set, as on a PC whose Caps Lock is on.
class Keyboard {
public:
    Keyboard(KeySource& source, const BiosDataArea& bios);
    std::string read();        // "" when none waits
    bool keyWaiting();
    void discardTypeAhead();

private:
    void pump();
    KeySource& source_;
    const BiosDataArea& bios_;
    std::deque<std::string> buffer_;
};

}  // namespace tavo::platform
