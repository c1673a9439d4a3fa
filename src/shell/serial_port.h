#pragma once
// The programs' serial port outside the link driver: opening (with the UART probe), the byte
// routines of the presence polls, and the '/' key.
#include <string>

#include "shell/shell.h"

namespace tavo::shell {

void openComPort(Shell& shell);
// Appends what the UART holds to text; a far end that keeps sending is cut off after a few
// dozen bytes a call, so a caller's time-outs still run out.
void receiveSerialBytes(Shell& shell, std::string& text);
void sendSerialBytes(Shell& shell, std::string& text);
// Throws away what the UART holds: rounds of receiveSerialBytes into text, emptied first,
// until a round brings nothing. False when the far end went on sending far past any answer
// of a unit (the exchange then counts as failed).
bool drainSerialBytes(Shell& shell, std::string& text);
// Throws away what comes, in rounds of receiveSerialBytes into text and half a delay unit,
// until quietHalfUnits rounds in a row bring nothing, or a far end that keeps sending has had
// mostHalfUnits rounds. True when nothing came at all.
bool waitForQuietLine(Shell& shell, std::string& text, int quietHalfUnits, int mostHalfUnits);
void changeComPort(Shell& shell);

}  // namespace tavo::shell
