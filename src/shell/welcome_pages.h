#pragma once
#include "shell/shell.h"

namespace tavo::shell {

// The welcome and instruction pages, and at start-up the entry of Name and Serial #.
void showWelcomeScreens(Shell& shell);

}  // namespace tavo::shell
