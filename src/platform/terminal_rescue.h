#pragma once
// When the process dies of a fatal signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE) no destructor
// runs, so a handler puts the terminal back with async-signal-safe calls only: the saved
// terminal modes, the cursor shown, the attributes reset, the alternate screen left. The
// signal then takes its default action.
#include <string_view>

#include <termios.h>

namespace tavo::platform {

// original: the modes of standard input before curses changed them; leaveScreen: the
// terminal's sequence to leave the alternate screen (terminfo rmcup), possibly empty.
void armTerminalRescue(const termios& original, std::string_view leaveScreen);
// After an orderly restore the handler only passes the signal on.
void disarmTerminalRescue();

}  // namespace tavo::platform
