#pragma once
// A listing of the radio's memory image for whoever services the program; no key reaches it.
#include "shell/shell.h"

namespace tavo::shell {

// Clears the screen and lists RadioImage as two-byte words, eight to a line, each as its word
// number in three hexadecimal digits, "=", its two bytes in two hexadecimal digits each and
// two blanks; waits for a key after every full screen and after the last line.
void dumpRadioImage(Shell& shell);

}  // namespace tavo::shell
