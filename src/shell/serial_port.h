#pragma once
// The programs' serial port outside the link driver: opening (with the UART probe), the byte
// routines of the presence polls, and the '/' key.
#include <string>

#include "shell/shell.h"

namespace tavo::shell {

void openComPort(Shell& shell);
void receiveSerialBytes(Shell& shell, std::string& text);
void sendSerialBytes(Shell& shell, std::string& text);
void changeComPort(Shell& shell);

}  // namespace tavo::shell
