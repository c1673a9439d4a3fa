// qd_peer: a simulated QD radio or XT7200 programmer unit on a pty, in real time, for end-to-end
// tests and for trying the program by hand. It prints the pty's path (and links it at
// --link), then serves until SIGINT or SIGTERM, pacing every byte at 9600 baud 8N2; SIGUSR1
// unplugs and replugs it.
//
//   qd_peer [--variant=radio99|radio45|programmer] [--memory=FILE] [--link=PATH]
//           [--silent] [--no-echo] [--corrupt=N[,COUNT]] [--drop=N[,COUNT]]
//           [--disconnect-after=BYTES] [--slow=MS] [--babble-after=BYTES]
//
// --memory loads the unit's memory from FILE when it exists (2048 bytes) and writes it back
// after every block the program writes, so a test can compare it with the image at any time.
// A pty carries no line errors, so that fault exists only in-process.
#include <cstdlib>
#include <iostream>
#include <string>

#include "pty_unit_server.h"
#include "qd_unit.h"

namespace {

using tavo::peers::QdUnit;
using tavo::peers::QdVariant;

int usage() {
    std::cerr << "usage: qd_peer [--variant=radio99|radio45|programmer] [--memory=FILE] [--link=PATH]\n"
                 "               [--silent] [--no-echo] [--corrupt=N[,COUNT]] [--drop=N[,COUNT]]\n"
                 "               [--disconnect-after=BYTES] [--slow=MS] [--babble-after=BYTES]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QdVariant variant = QdVariant::Radio99;
    tavo::peers::QdFaults faults;
    std::string memoryPath, linkPath;
    for (int i = 1; i < argc; ++i) {
        const auto [name, value] = tavo::peers::ToolSwitch(argv[i]);
        if (name == "--variant") {
            if (value == "radio99") variant = QdVariant::Radio99;
            else if (value == "radio45") variant = QdVariant::Radio45;
            else if (value == "programmer") variant = QdVariant::Programmer;
            else return usage();
        } else if (name == "--memory") {
            memoryPath = value;
        } else if (name == "--link") {
            linkPath = value;
        } else if (const auto taken = tavo::peers::parseFaultSwitch(name, value, faults)) {
            if (!*taken) return usage();
        } else {
            return usage();
        }
    }

    QdUnit unit(variant);
    unit.faults = faults;
    return tavo::peers::servePtyWithImageFile(unit, linkPath, memoryPath, unit.memory,
                                              [&unit] { return long{unit.blockWrites()}; });
}
