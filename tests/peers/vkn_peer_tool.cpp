// vkn_peer: a simulated XT72 programmer unit with a VKN radio behind it, on a pty, in real
// time, for end-to-end tests, benchmarks and trying the program by hand. It prints the pty's
// path (and links it at --link), then serves until SIGINT or SIGTERM, pacing every byte at
// 9600 baud 8N2; SIGUSR1 unplugs and replugs it.
//
//   vkn_peer [--memory=FILE] [--unit-memory=FILE] [--link=PATH] [--no-range23]
//            [--store-time=RADIO_MS[,UNIT_MS]] [--silent] [--no-echo] [--poll-only]
//            [--corrupt=N[,COUNT]] [--drop=N[,COUNT]] [--disconnect-after=BYTES]
//            [--slow=MS] [--babble-after=BYTES]
//
// --memory holds the radio's 128 bytes and --unit-memory the unit's own: each is loaded from
// its file when the file exists and written back after every block stored, so a test can
// compare it with the image at any time. A pty carries no line errors, so that fault exists
// only in-process.
#include <cstdlib>
#include <iostream>
#include <string>

#include "pty_unit_server.h"
#include "vkn_unit.h"

namespace {

using tavo::peers::VknUnit;
using tavo::platform::kMillisecond;

int usage() {
    std::cerr << "usage: vkn_peer [--memory=FILE] [--unit-memory=FILE] [--link=PATH] [--no-range23]\n"
                 "                [--store-time=RADIO_MS[,UNIT_MS]] [--silent] [--no-echo] [--poll-only]\n"
                 "                [--corrupt=N[,COUNT]] [--drop=N[,COUNT]] [--disconnect-after=BYTES]\n"
                 "                [--slow=MS] [--babble-after=BYTES]\n";
    return 2;
}

// "RADIO_MS" sets both store times, "RADIO_MS,UNIT_MS" each.
bool parseStoreTimes(const std::string& value, VknUnit& unit) {
    const std::size_t comma = value.find(',');
    const long radio = std::atol(value.substr(0, comma).c_str());
    const long own = comma == std::string::npos ? radio : std::atol(value.substr(comma + 1).c_str());
    if (radio < 0 || own < 0) return false;
    unit.radioStoreTime = radio * kMillisecond;
    unit.unitStoreTime = own * kMillisecond;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    VknUnit unit;
    std::string radioPath, unitPath, linkPath;
    for (int i = 1; i < argc; ++i) {
        const auto [name, value] = tavo::peers::ToolSwitch(argv[i]);
        if (name == "--memory") {
            radioPath = value;
        } else if (name == "--unit-memory") {
            unitPath = value;
        } else if (name == "--link") {
            linkPath = value;
        } else if (name == "--no-range23") {
            unit.programsRanges23 = false;
        } else if (name == "--store-time") {
            if (!parseStoreTimes(value, unit)) return usage();
        } else if (const auto taken = tavo::peers::parseFaultSwitch(name, value, unit.faults)) {
            if (!*taken) return usage();
        } else if (name == "--poll-only") {
            unit.faults.answersPollOnly = true;
        } else {
            return usage();
        }
    }

    if (!radioPath.empty()) tavo::peers::loadImage(radioPath, unit.radioMemory);
    if (!unitPath.empty()) tavo::peers::loadImage(unitPath, unit.unitMemory);
    const auto saveBoth = [&] {
        if (!radioPath.empty()) tavo::peers::saveImage(radioPath, unit.radioMemory);
        if (!unitPath.empty()) tavo::peers::saveImage(unitPath, unit.unitMemory);
    };

    std::size_t savedStores = 0;
    const int status = tavo::peers::servePty(unit, linkPath, [&] {
        if (unit.stores().size() == savedStores) return;
        savedStores = unit.stores().size();
        saveBoth();
    });
    if (status == 0) saveBoth();
    return status;
}
