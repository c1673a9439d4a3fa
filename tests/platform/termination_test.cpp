#include "platform/termination.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace tavo::platform {
namespace {

// In a child process, so the noted signal does not reach the other tests.
TEST(TerminationDeathTest, SigtermAndSighupAreNotedInsteadOfKilling) {
    for (int signal : {SIGTERM, SIGHUP}) {
        EXPECT_EXIT(
            {
                installTerminationHandlers();
                if (terminationRequested()) std::exit(1);
                std::raise(signal);
                std::exit(terminationRequested() ? terminationSignal() : 2);
            },
            ::testing::ExitedWithCode(signal), "")
            << signal;
    }
}

}  // namespace
}  // namespace tavo::platform
