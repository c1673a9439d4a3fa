#pragma once
// The QD program that the file readers' fuzz targets feed: one for all inputs, on a test
// machine, its tables filled and its tags blank as after start-up, and an error trap that
// keeps the number and lets the routine go on, as the program's trap does after its page.
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/test_machine.h"
#include "qd/qd_program.h"

namespace tavo::fuzz {

inline qd::QdProgram& fileFuzzProgram() {
    static platform::TestMachine machine;
    static qd::QdProgram program(machine);
    static const bool ready = [] {
        program.fillBuiltInTables();
        program.lowLevel.calibrateDelayLoop();
        for (int n = 1; n <= qd::kChannels; ++n) {
            program.AlphaTag[static_cast<std::size_t>(n)] = std::string(8, ' ');
            program.DtmfDigits[static_cast<std::size_t>(n)] = std::string(4, ' ');
        }
        machine.errors().install([](int number) {
            program.LastErrorNumber = static_cast<std::int16_t>(number);
            return platform::TrapAnswer::Continue;
        });
        return true;
    }();
    (void)ready;
    return program;
}

// The input as the file `name` in the program's directory, to be read with no unsaved
// changes to ask about.
inline void offerAsFile(qd::QdProgram& program, const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::ofstream(program.pc.dos().currentDirectory() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    program.snapshotConfiguration();
    program.CurrentFileName = name;
}

}  // namespace tavo::fuzz
