#pragma once
// The binary configuration file: the radio's memory image, then "[MEMO1]" Name and
// "[MEMO2]" Serial #, each line ended by CR LF.
#include "shell/shell.h"

namespace tavo::shell {

void saveBinaryConfig(Shell& shell);
void loadBinaryConfig(Shell& shell);

}  // namespace tavo::shell
