/*
 * Records a terminating signal in a flag and wakes waiters through a pipe, leaving the shutdown
 * itself to ordinary code. installTerminationHandlers must run first.
 */
#include "platform/termination.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace tavo::platform {
namespace {

// The signals whose default action ends (or dumps) the process and that do not mean a crash.
constexpr int kTerminationSignals[] = {SIGTERM, SIGHUP,  SIGINT,    SIGQUIT, SIGPIPE,   SIGXCPU, SIGUSR1,
                                       SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,  SIGSTKFLT};

volatile std::sig_atomic_t pendingSignal = 0;
int wakePipe[2] = {-1, -1};

extern "C" void noteTermination(int signal) {
    // Set before the byte is written, so a waiter woken by the pipe already finds the signal.
    pendingSignal = signal;
    if (wakePipe[1] >= 0) {
        const char mark = 1;
        (void)!::write(wakePipe[1], &mark, 1);
    }
}

}  // namespace

void installTerminationHandlers() {
    // A second call keeps the existing pipe. Non-blocking, so a full pipe cannot hang the handler;
    // without a pipe the flag alone still works.
    if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = noteTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (int signal : kTerminationSignals) sigaction(signal, &action, nullptr);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) sigaction(signal, &action, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool terminationRequested() { return pendingSignal != 0; }

int terminationSignal() { return pendingSignal; }

int terminationWakeFd() { return wakePipe[0]; }

}  // namespace tavo::platform
