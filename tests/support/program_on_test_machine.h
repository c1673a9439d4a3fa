#pragma once
// A program on a test machine for tests that call its routines directly, with the files of
// its directory at hand and an error trap that keeps the numbers.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <cctype>
#include <string>
#include <vector>

#include "platform/test_machine.h"
#include "support/grid_cell.h"

namespace tavo::testing {

template <class Program>
struct ProgramOnTestMachine {
    explicit ProgramOnTestMachine(platform::TestMachineOptions options = {})
        : machine(std::move(options)), program(machine) {}

    // Errors are kept for the caller to test, as the program's trap does after its page.
    void keepErrors() {
        machine.errors().install([this](int number) {
            program.LastErrorNumber = static_cast<std::int16_t>(number);
            errors.push_back(number);
            return platform::TrapAnswer::Continue;
        });
    }
    float& cell(int gridColumn, int channel) { return gridCell(program, gridColumn, channel); }
    std::filesystem::path file(const std::string& name) const { return machine.directory() / name; }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    static std::string read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Runs a routine of the program on the machine, with the keys scripted before.
    void run(const std::function<void()>& routine) {
        machine.run([&](platform::Machine&) { routine(); });
    }

    platform::TestMachine machine;
    Program program;
    std::vector<int> errors;
};

// The lines, each ended by CR LF.
inline std::string crlfJoined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// Splits bytes at CR LF.
inline std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

// The trap's answer to a printer fault, as the programs' trap gives it after its page: the key
// pressed there; Esc goes on with the next step and leaves Esc for the printout to see, any
// other key retries. Other errors are kept and go on.
template <class Program>
void installPrinterTrap(ProgramOnTestMachine<Program>& t) {
    t.machine.errors().install([&t](int number) {
        t.program.LastErrorNumber = static_cast<std::int16_t>(number);
        t.errors.push_back(number);
        if (number != platform::error::DeviceFault && number != platform::error::OutOfPaper)
            return platform::TrapAnswer::Continue;
        std::string key;
        do {
            key = t.program.pc.inkey();
        } while (key.empty());
        t.program.PrinterFaultKey = key;
        return key == platform::key::Esc ? platform::TrapAnswer::Continue : platform::TrapAnswer::Retry;
    });
}

// What a keyboard sends for `text` to a program that keeps Caps Lock on: each letter in the
// other case.
inline std::string capsTurned(std::string text) {
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        c = static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
    }
    return text;
}

}  // namespace tavo::testing
