#include "platform/termination.h"

#include <csignal>

namespace tavo::platform {

namespace {
volatile std::sig_atomic_t requestedSignal = 0;

void onTermination(int signalNumber) { requestedSignal = signalNumber; }
}  // namespace

void installTerminationHandlers() {
    struct sigaction action {};
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a wait in progress ends at once
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

bool terminationRequested() { return requestedSignal != 0; }
int terminationSignal() { return requestedSignal; }

}  // namespace tavo::platform
