#pragma once
// The program's one error trap: every failing file, disk, printer or device step comes here.
#include <string_view>

#include "platform/error_dispatch.h"
#include "shell/shell.h"

namespace tavo::shell {

platform::TrapAnswer handleRuntimeError(Shell& shell, int errorNumber);
// The page of a printer that is off line: what to check, the series' line on how to go on once
// it is ready, and `escLine` on how to go back.
void showPrinterFaultPage(Shell& shell, std::string_view escLine);
// Installs handleRuntimeError as the machine's trap for the rest of the run.
void installErrorTrap(Shell& shell);

}  // namespace tavo::shell
