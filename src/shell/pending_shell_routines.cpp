// Shared routines whose full form is still to come; each keeps the program running as if the
// step found nothing to do.
#include "shell/binary_config_file.h"
#include "shell/config_guard.h"
#include "shell/error_trap.h"
#include "shell/welcome_pages.h"

namespace tavo::shell {

void installErrorTrap(Shell&) {}
void showWelcomeScreens(Shell&) {}
void saveBinaryConfig(Shell&) {}
void loadBinaryConfig(Shell&) {}
void confirmDiscardChanges(Shell&, std::int16_t& result) { result = 1; }

}  // namespace tavo::shell
