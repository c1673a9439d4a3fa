#include "platform/termination.h"

#include <csignal>

namespace tavo::platform {
namespace {

volatile std::sig_atomic_t pendingSignal = 0;

extern "C" void noteTermination(int signal) { pendingSignal = signal; }

}  // namespace

void installTerminationHandlers() {
    struct sigaction action {};
    action.sa_handler = noteTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

bool terminationRequested() { return pendingSignal != 0; }

int terminationSignal() { return pendingSignal; }

}  // namespace tavo::platform
