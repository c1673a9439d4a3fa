#pragma once
#include "shell/shell.h"

namespace tavo::shell {

// The Q key of the configuration menu: after the unsaved-changes guard, the keyboard flags of
// the start-up go back without the Shift bits, the screen is cleared and the program ends.
// Esc at the guard redraws the configuration screen and returns.
void quitProgram(Shell& shell);

}  // namespace tavo::shell
