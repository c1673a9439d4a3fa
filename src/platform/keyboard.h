#pragma once
// Keys as the programs see them: "" when no key waits, one character for an ordinary key,
// character 0 followed by the scan code for an extended key.
#include <deque>
#include <optional>
#include <string>

#include "platform/bios_data_area.h"
#include "platform/clock.h"

namespace tavo::platform {

// The scan codes of the extended keys the programs take; 43 and 45 are those of the \ and X
// keys, which come extended with Alt.
namespace scan {
constexpr int ShiftTab = 15, AltBackslash = 43, AltX = 45, F1 = 59, Home = 71, Up = 72, PgUp = 73,
              Left = 75, Right = 77, End = 79, Down = 80, PgDn = 81, Ins = 82, Del = 83;
}  // namespace scan

namespace key {
inline const std::string Enter = "\r", Tab = "\t", Backspace = "\b", Esc = "\x1b";
inline std::string extended(int scanCode) { return std::string(1, '\0') + char(scanCode); }
inline const std::string F1 = extended(scan::F1), Up = extended(scan::Up), Left = extended(scan::Left),
                         Right = extended(scan::Right), Down = extended(scan::Down),
                         PgUp = extended(scan::PgUp), PgDn = extended(scan::PgDn),
                         Home = extended(scan::Home), End = extended(scan::End), Ins = extended(scan::Ins),
                         Del = extended(scan::Del), ShiftTab = extended(scan::ShiftTab);
inline std::string function(int n) { return extended(scan::F1 - 1 + n); }  // F1..F10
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
