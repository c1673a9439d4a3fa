#pragma once
// Steps of the start-up that every program takes alike.
#include "shell/shell.h"

namespace tavo::shell {

// The COM1 and COM2 base addresses from the BIOS data area.
void readComPortBases(Shell& shell);
// COM2 when the command line holds a "2" anywhere, else COM1.
void choosePortByCommandLine(Shell& shell);

// From opening the port to the configuration screen: the port, the error trap, the welcome
// pages with the offer of a Name and Serial #, and, when neither was typed, the start-up
// configuration file (its guard passes against the snapshot taken just before); then the
// start-up counts as done, a second snapshot, the configuration screen, and type-ahead gone.
void openPortGreetAndLoadStartupFile(Shell& shell);

}  // namespace tavo::shell
