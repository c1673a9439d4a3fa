// Shared routines whose full form is still to come; each keeps the program running as if the
// step found nothing to do.
#include "shell/binary_config_file.h"
#include "shell/config_guard.h"
#include "shell/error_trap.h"
#include "shell/serial_port.h"
#include "shell/welcome_pages.h"

namespace tavo::shell {

void openComPort(Shell& shell) { shell.PortOpen = 0; }
void receiveSerialBytes(Shell&, std::string& text) { text.clear(); }
void sendSerialBytes(Shell&, std::string& text) { text.clear(); }
void changeComPort(Shell&) {}

}  // namespace tavo::shell
