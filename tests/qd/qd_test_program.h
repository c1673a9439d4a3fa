#pragma once
// A QD program on a test machine with its tables filled and its tags blank, as after
// start-up, for tests that call its routines directly.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/test_machine.h"
#include "qd/qd_program.h"

namespace tavo::qd::testing {

struct TestProgram {
    explicit TestProgram(platform::TestMachineOptions options = {})
        : machine(std::move(options)), program(machine) {
        program.fillBuiltInTables();
        for (int channel = 1; channel <= kChannels; ++channel) {
            program.AlphaTag[static_cast<std::size_t>(channel)] = std::string(8, ' ');
            program.DtmfDigits[static_cast<std::size_t>(channel)] = std::string(4, ' ');
        }
        program.ContinuePrompt = "Press 'Enter' to continue  or 'Esc' to go to the Configuration Menu...";
        program.EscapeHint = "Pressing 'Esc' will abort operation and return to the Configuration Menu.";
    }
    // Errors are kept for the caller to test, as the program's trap does after its page.
    void keepErrors() {
        machine.errors().install([this](int number) {
            program.LastErrorNumber = static_cast<std::int16_t>(number);
            errors.push_back(number);
            return platform::TrapAnswer::Continue;
        });
    }
    float& cell(int gridColumn, int channel) {
        return program.CellGrid[static_cast<std::size_t>(gridColumn * kChannels + channel)];
    }
    std::filesystem::path file(const std::string& name) const { return machine.directory() / name; }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string read(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    platform::TestMachine machine;
    QdProgram program;
    std::vector<int> errors;
};

// Splits bytes at CR LF.
inline std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

}  // namespace tavo::qd::testing
