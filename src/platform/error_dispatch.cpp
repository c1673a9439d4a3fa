#include "platform/error_dispatch.h"

#include <string>

namespace tavo::platform {

UnhandledError::UnhandledError(int number)
    : std::runtime_error("unhandled run-time error " + std::to_string(number)), number_(number) {}

TrapAnswer ErrorDispatch::raise(int errorNumber) {
    // Without a trap there is nobody to ask: the error ends the program, as in DOS BASIC.
    if (!trap_) throw UnhandledError(errorNumber);
    return trap_(errorNumber);
}

}  // namespace tavo::platform
