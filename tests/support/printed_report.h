#pragma once
// The report a program prints with no heading typed.
#include <gtest/gtest.h>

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

}  // namespace tavo::testing
