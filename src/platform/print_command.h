#pragma once
// One run of a print command (the spooler of LPT1): the job goes to its standard input, its
// own output is dropped, and it has `patience` to take each part of the job and, after the
// last byte, to end. A command that takes longer (a hung spooler, an unreachable network
// printer) is stopped, and so is one still running when a termination signal asks the
// program to end, so the screen never freezes on it. The command is run directly, never
// through a shell.
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace tavo::platform {

// True when the command took the whole job, ended in time and reported success.
bool runPrintCommand(std::vector<std::string> words, std::string_view job, Nanos patience);

}  // namespace tavo::platform
