#include "platform/termination.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <csignal>
#include <cstdlib>

namespace tavo::platform {
namespace {

bool wakeReadable() {
    pollfd wake{};
    wake.fd = terminationWakeFd();
    wake.events = POLLIN;
    return ::poll(&wake, 1, 0) == 1;
}

// In a child process, so the noted signal does not reach the other tests. The wake descriptor
// turns readable, so a wait that was about to begin ends at once.
TEST(TerminationDeathTest, TerminationSignalsAreNotedInsteadOfKilling) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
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

}  // namespace
}  // namespace tavo::platform
