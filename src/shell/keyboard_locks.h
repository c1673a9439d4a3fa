#pragma once
// The keyboard locks the configuration screens keep: Caps Lock on, so that the plain letter
// keys give the menu's capitals, and Num Lock off, so that the keypad moves the cursor.
#include "shell/shell.h"

namespace tavo::shell {

// Caps Lock on, Num Lock off; with shiftReleased also both Shift bits cleared (as the cell
// editors leave them when they hand back Esc or Q).
void keepConfigurationLocks(Shell& shell, bool shiftReleased = false);

}  // namespace tavo::shell
