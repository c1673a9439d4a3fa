#include "platform/terminal_capabilities.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace tavo::platform {
namespace {

// A terminal is driven only with cursor addressing and a way to clear the screen.
TEST(TerminalCapabilities, OnlyATerminalWithCursorAddressingAndClearIsDriven) {
    const char* previous = std::getenv("TERM");
    const std::string kept = previous ? previous : "";
    const struct {
        const char* type;
        bool driven;
    } cases[] = {{"vt100", true}, {"xterm", true}, {"dumb", false}, {"nonesuch-terminal", false}};
    for (const auto& c : cases) {
        ::setenv("TERM", c.type, 1);
        EXPECT_EQ(terminalCanBeDriven(), c.driven) << c.type;
    }
    if (previous) ::setenv("TERM", kept.c_str(), 1);
    else ::unsetenv("TERM");
}

}  // namespace
}  // namespace tavo::platform
