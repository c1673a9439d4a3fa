#pragma once
#include <cstdint>

#include "shell/shell.h"

namespace tavo::shell {

// Compares the configuration with the last snapshot and, when something differs, asks
// whether the changes may be lost: result 1 = go on, 0 = the user chose Esc.
void confirmDiscardChanges(Shell& shell, std::int16_t& result);

}  // namespace tavo::shell
