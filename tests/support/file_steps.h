#pragma once
// The binary configuration file tests of every program: files of the test directory read and
// written whole, and one file routine run as the program runs it.
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include "shell/binary_config_file.h"
#include "shell/error_trap.h"
#include "shell/shell.h"

namespace tavo::support {

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs one file routine of the fixture's program with the trap installed and the keys given;
// true when it came back before the keys ran out.
template <class Fixture>
bool runFileStep(Fixture& f, void (*step)(shell::Shell&), std::initializer_list<std::string> keys = {}) {
    for (const std::string& k : keys) f.machine.keys().type(k);
    return f.machine.run([&](platform::Machine&) {
        shell::installErrorTrap(f.program);
        step(f.program);
    });
}

// The configuration of `from` saved as `name` (a name as the file list shows it), and that file
// loaded into `into`, a fixture of the same program in a directory of its own.
template <class Fixture>
void saveAndLoadInto(Fixture& from, Fixture& into, const std::string& name) {
    from.program.CurrentFileName = name;
    runFileStep(from, shell::saveBinaryConfig);
    std::filesystem::copy_file(from.machine.directory() / name, into.machine.directory() / name);
    into.program.CurrentFileName = name;
    runFileStep(into, shell::loadBinaryConfig);
}

}  // namespace tavo::support
