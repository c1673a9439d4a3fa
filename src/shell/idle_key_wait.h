#pragma once
// The key wait of the configuration screens and the work they do once a second while no key
// is pressed.
#include <functional>
#include <string>

#include "shell/shell.h"

namespace tavo::shell {

// Waits for a key: on every round Caps Lock on and Num Lock off, and the program's idle work
// (Shell::doIdleWork) whenever the time of day has changed since the last; F1 shows the help
// pages before it is handed back like any other key.
void waitKeyWithIdle(Shell& shell, std::string& key);

// The idle work of a whole-table screen: the all-channel check, the date and time at row 25,
// column 62, the presence poll, and the presence text at row 24, column 54 whenever the poll's
// outcome ("T" or "F") differs from DevicePresence, which then takes it. The cursor is back
// where it was, visible, after each piece.
void checkClockAndPresence(Shell& shell, const std::function<void()>& checkAllChannels,
                           const std::function<std::string()>& pollPresence);

}  // namespace tavo::shell
