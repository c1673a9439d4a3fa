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
// `rounds` times: receiveSerialBytes into text, then the delay; with unitsAfter delay units
// more at the end. The same bytes come in at the same moments as in the rounds one by one, but
// the rounds that find nothing pass in one wait that ends when a byte arrives, so a presence
// poll sleeps through its rounds instead of waking for each.
void receiveInRounds(Shell& shell, std::string& text, int rounds, lowlevel::LowLevelSupport::Delay delay,
                     int unitsAfter = 0);
// `rounds` times: the delay, then receiveSerialBytes into text (the flush before a poll).
void delayAndReceiveInRounds(Shell& shell, std::string& text, int rounds, lowlevel::LowLevelSupport::Delay delay);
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
