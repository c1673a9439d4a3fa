#pragma once
// A fatal signal (a crash: SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGILL, SIGTRAP, SIGSYS) cannot
// return to where it struck, and no destructor runs after it. Its handler, with
// async-signal-safe calls only, removes the unfinished files (a save's temporary), puts the
// terminal back when the rescue is armed (the saved modes, the cursor shown, the attributes
// reset, the alternate screen left), and lets the signal take its default action.
#include <string_view>

#include <termios.h>

namespace tavo::platform {

void installFatalSignalHandlers();

// original: the modes of standard input before curses changed them; leaveScreen: the
// terminal's sequence to leave the alternate screen (terminfo rmcup), possibly empty.
void armTerminalRescue(const termios& original, std::string_view leaveScreen);
// After an orderly restore the terminal is left alone.
void disarmTerminalRescue();

}  // namespace tavo::platform
