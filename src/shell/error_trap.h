#pragma once
// The program's one error trap: every failing file, disk, printer or device step comes here.
#include "platform/error_dispatch.h"
#include "shell/shell.h"

namespace tavo::shell {

platform::TrapAnswer handleRuntimeError(Shell& shell, int errorNumber);
// Installs handleRuntimeError as the machine's trap for the rest of the run.
void installErrorTrap(Shell& shell);

}  // namespace tavo::shell
