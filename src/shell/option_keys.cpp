/*
 * Handles key presses on options, keeping the range key's state in the shell between presses.
 */
#include "shell/option_keys.h"

namespace tavo::shell {

void toggleYesNoOption(Shell& shell, std::string& option, const std::string& changesFrom) {
    const std::string other = changesFrom == "Y" ? "N" : "Y";
    // With changesFrom "N", "N" gives "Y", while "Y" or an empty option gives "N".
    option = option == changesFrom ? other : changesFrom;
    shell.redrawRadioOptions();
}

bool rangeKeySteps(Shell& shell) {
    if (shell.RangeKeyArmed == 1) {
        shell.RangeKeyArmed = 0;
        return true;
    }
    shell.RangeKeyArmed = 1;
    return false;
}

}  // namespace tavo::shell
