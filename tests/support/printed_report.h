#pragma once
// The report a program prints with no heading typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/program_on_test_machine.h"

namespace tavo::testing {

// Its lines from the Name line on (the opening byte 0 shares its line with the empty line
// before it).
template <class Program>
std::vector<std::string> printedReportLines(ProgramOnTestMachine<Program>& t) {
    installPrinterTrap(t);
    t.machine.keys().type(platform::key::Enter);
    t.run([&] { t.program.printConfiguration(); });
    std::vector<std::string> lines = crlfLines(t.read(t.machine.printerPath()));
    EXPECT_FALSE(lines.empty());
    if (!lines.empty()) {
        EXPECT_EQ(lines.front(), std::string(1, '\0'));
        lines.erase(lines.begin());
    }
    return lines;
}

// A printout to a printer that is not there, in xt72pc and gznpc: the error trap's page, which
// Enter brings back while the printer stays away, until Esc ends the printout with nothing
// printed and no error left for the caller.
template <class TestProgram>
void expectPrinterNotReadyPageUntilEsc() {
    platform::TestMachineOptions options;
    TestProgram probe;
    options.printerPath = (probe.machine.directory() / "missing" / "LPT1.OUT").string();
    TestProgram t(std::move(options));
    installPrinterTrap(t);
    const auto expectPage = [&] {
        const char* const page[] = {
            "  Device fault. Printer is either off line ,turned off, or disconnected.",
            "",
            "Make sure the power is on, verify the printer is properly connected,",
            "insert paper if necessary.",
            "",
            " Press 'Enter' to continue after printer problem is corrected.",
            "               or Press 'Esc' to return to Configuration Menu.",
        };
        for (int row = 1; row <= 7; ++row) {
            const std::string line = page[row - 1];
            EXPECT_EQ(t.machine.row(row), line + std::string(80 - line.size(), ' ')) << row;
        }
    };
    t.machine.keys().then(expectPage, platform::kSecond);
    t.machine.keys().type(platform::key::Enter);
    t.machine.keys().then(expectPage, platform::kSecond);
    t.machine.keys().type(platform::key::Esc);
    t.run([&] { t.program.printConfiguration(); });
    EXPECT_TRUE(t.machine.keys().finished());
    EXPECT_FALSE(std::filesystem::exists(t.machine.printerPath()));
    EXPECT_TRUE(t.errors.empty());
}

}  // namespace tavo::testing
