#include "platform/termination.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <csignal>
#include <cstdlib>
#include <vector>

namespace tavo::platform {
namespace {

bool wakeReadable() {
    pollfd wake{};
    wake.fd = terminationWakeFd();
    wake.events = POLLIN;
    return ::poll(&wake, 1, 0) == 1;
}

// Every signal whose default would end the process without a word, short of a crash.
std::vector<int> noticedSignals() {
    std::vector<int> signals = {SIGTERM, SIGHUP,  SIGINT,  SIGQUIT,   SIGPIPE, SIGXCPU, SIGUSR1,
                                SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,  SIGSTKFLT};
    signals.push_back(SIGRTMIN);
    signals.push_back(SIGRTMAX);
    return signals;
}

// In a child process, so the noted signal does not reach the other tests. The wake descriptor
// turns readable, so a wait that was about to begin ends at once.
TEST(TerminationDeathTest, TerminationSignalsAreNotedInsteadOfKilling) {
    for (int signal : noticedSignals()) {
        EXPECT_EXIT(
            {
                installTerminationHandlers();
                if (terminationRequested()) std::exit(1);
                if (wakeReadable()) std::exit(3);
                std::raise(signal);
                if (!wakeReadable()) std::exit(4);
                std::exit(terminationRequested() ? terminationSignal() : 2);
            },
            ::testing::ExitedWithCode(signal), "")
            << signal;
    }
}

// The file-size limit's signal is ignored: the write that passed the limit fails instead.
TEST(TerminationDeathTest, TheFileSizeLimitSignalIsIgnored) {
    EXPECT_EXIT(
        {
            installTerminationHandlers();
            std::raise(SIGXFSZ);
            std::exit(terminationRequested() || wakeReadable() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tavo::platform
