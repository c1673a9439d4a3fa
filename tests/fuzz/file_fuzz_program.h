#pragma once
// The program that a file reader's fuzz target feeds: one for all inputs, on a test machine,
// prepared as after start-up, with an error trap that keeps the number and lets the routine go
// on, as the program's trap does after its page.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/test_machine.h"
#include "shell/shell.h"

namespace tavo::fuzz {

template <class Program, class Prepare>
Program& fileFuzzProgramOf(Prepare prepare) {
    static platform::TestMachine machine;
    static Program program(machine);
    static const bool ready = [&] {
        prepare(program);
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
template <class Program>
void offerAsFile(Program& program, const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::ofstream(program.pc.dos().currentDirectory() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    program.snapshotConfiguration();
    program.CurrentFileName = name;
}

// After a load or an import the configuration, as it comes on the screen, equals the snapshot
// that the load took, so that the program sees nothing unsaved: a cell that is not equal to
// itself, or one that the screen changes as it draws it, would show as a change.
inline void requireUnchangedOnTheScreen(shell::Shell& program) {
    program.drawMainScreen();
    if (program.configurationChanged()) std::abort();
}

}  // namespace tavo::fuzz
