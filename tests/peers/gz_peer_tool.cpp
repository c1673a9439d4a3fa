// gz_peer: a simulated GZ radio on a pty, in real time, for end-to-end tests, the benchmarks
// and trying the program by hand. It prints the pty's path (and links it at --link), then
// serves until SIGINT or SIGTERM, pacing every byte at 9600 baud 8N2; SIGUSR1 unplugs and
// replugs it.
//
//   gz_peer [--memory=FILE] [--link=PATH] [--store-time=MS]
//           [--silent] [--no-echo] [--poll-only] [--corrupt=N[,COUNT]] [--drop=N[,COUNT]]
//           [--disconnect-after=BYTES] [--slow=MS] [--babble-after=BYTES]
//
// --memory loads the radio's 128 bytes from FILE when it exists and writes them back after
// every block the program writes, so a test can compare them with the image at any time.
// --store-time is how long the radio stays deaf after a written block (default 50 ms).
// --corrupt and --drop count the radio's answers to block reads; --poll-only answers the
// poll and nothing else; --babble-after makes the radio send without end once it has heard
// that many bytes. A pty carries no line errors, so that fault exists only in-process.
#include <cstdlib>
#include <iostream>
#include <string>

#include "gz_radio.h"
#include "pty_unit_server.h"

namespace {

int usage() {
    std::cerr << "usage: gz_peer [--memory=FILE] [--link=PATH] [--store-time=MS]\n"
                 "               [--silent] [--no-echo] [--poll-only] [--corrupt=N[,COUNT]] [--drop=N[,COUNT]]\n"
                 "               [--disconnect-after=BYTES] [--slow=MS] [--babble-after=BYTES]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    tavo::peers::GzRadio radio;
    std::string memoryPath, linkPath;
    for (int i = 1; i < argc; ++i) {
        const auto [name, value] = tavo::peers::ToolSwitch(argv[i]);
        if (name == "--memory") {
            memoryPath = value;
        } else if (name == "--link") {
            linkPath = value;
        } else if (name == "--store-time") {
            radio.storeTime = std::atol(value.c_str()) * tavo::platform::kMillisecond;
        } else if (const auto taken = tavo::peers::parseFaultSwitch(name, value, radio.faults)) {
            if (!*taken) return usage();
        } else if (name == "--poll-only") {
            radio.faults.answersPollOnly = true;
        } else {
            return usage();
        }
    }

    return tavo::peers::servePtyWithImageFile(radio, linkPath, memoryPath, radio.memory,
                                              [&radio] { return long{radio.blockWrites()}; });
}
