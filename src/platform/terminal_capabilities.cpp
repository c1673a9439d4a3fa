#include "platform/terminal_capabilities.h"

#include <unistd.h>

#include "platform/curses_wide.h"
// After curses, whose declarations it completes; its capability macros stay in this file.
#include <term.h>

namespace tavo::platform {
namespace {

bool hasCapability(const char* name) {
    const char* value = tigetstr(name);
    return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

}  // namespace

bool terminalCanBeDriven() {
    int status = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return false;
    const bool drivable = hasCapability("cup") && hasCapability("clear");
    del_curterm(cur_term);
    return drivable;
}

}  // namespace tavo::platform
