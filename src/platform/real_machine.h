#pragma once
// The real machine: the terminal through ncursesw, the serial devices, the printer and the
// current directory named by the settings TAVO_COM1, TAVO_COM2 and TAVO_LPT1.
#include <functional>

#include "platform/machine.h"

namespace tavo::platform {

struct Settings {
    std::string com1 = "/dev/ttyS0";
    std::string com2 = "/dev/ttyS1";
    std::string lpt1 = "|lp";
};
// Reads the settings from the environment; an unset variable keeps its default, an empty one
// leaves the port out.
Settings settingsFromEnvironment();

// Builds the real machine, runs the program on it and restores the terminal on every way out
// (normal end, error stop, SIGTERM, SIGHUP); the process exit status.
int runOnRealMachine(int argc, char** argv, const std::function<void(Machine&)>& program);

}  // namespace tavo::platform
