/*
 * On a fatal signal, undoes what would outlive the process, then lets it die of that same signal.
 * Arming stores the terminal's modes and leave sequence in static memory, where the handler can
 * reach them. Disarming only clears the flag, and the unfinished files are removed either way.
 */
#include "platform/fatal_signals.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "platform/unfinished_files.h"

namespace tavo::platform {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};
constexpr char kShowCursorResetAttributes[] = "\033[?25h\033[0m";

// Fixed storage: the handler may neither allocate nor take locks.
termios savedModes{};
char leaveSequence[256];
std::size_t leaveLength = 0;
volatile std::sig_atomic_t armed = 0;

void writeAll(const char* bytes, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes, length);
        if (written <= 0) return;
        bytes += written;
        length -= std::size_t(written);
    }
}

extern "C" void rescueOnFatalSignal(int signal) {
    removeUnfinishedFiles();
    if (armed) {
        // Cleared first, so that a different fatal signal during the rescue does not start it
        // again.
        armed = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
        writeAll(kShowCursorResetAttributes, sizeof kShowCursorResetAttributes - 1);
        writeAll(leaveSequence, leaveLength);
    }
    // The signal is blocked while its handler runs, so the raised one stays pending and takes the
    // default action on return.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void installFatalSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = rescueOnFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (int signal : kFatalSignals) sigaction(signal, &action, nullptr);
}

void armTerminalRescue(const termios& original, std::string_view leaveScreen) {
    savedModes = original;
    leaveLength = std::min(leaveScreen.size(), sizeof leaveSequence);
    std::copy_n(leaveScreen.data(), leaveLength, leaveSequence);
    // Set last, once the modes and the sequence are stored.
    armed = 1;
}

void disarmTerminalRescue() { armed = 0; }

}  // namespace tavo::platform
