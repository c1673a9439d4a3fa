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

// For a screen that file steps run under (the file list, the memo hunt): a page of the trap
// clears the screen and leaves its advice behind, so after such a step the screen asks
// whether one was shown since it last asked, and if so draws itself again.
class TrapPageWatch {
public:
    explicit TrapPageWatch(const Shell& shell) : shell_(shell), seen_(shell.TrapPagesShown) {}
    bool pageShown() {
        const bool shown = shell_.TrapPagesShown != seen_;
        seen_ = shell_.TrapPagesShown;
        return shown;
    }

private:
    const Shell& shell_;
    int seen_;
};

}  // namespace tavo::shell
