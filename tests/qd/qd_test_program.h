#pragma once
// A QD program on a test machine with its tables filled and its tags blank, as after
// start-up, for tests that call its routines directly.
#include <string>

#include "qd/qd_program.h"
#include "support/program_on_test_machine.h"

namespace tavo::qd::testing {

struct TestProgram : tavo::testing::ProgramOnTestMachine<QdProgram> {
    explicit TestProgram(platform::TestMachineOptions options = {}) : ProgramOnTestMachine(std::move(options)) {
        program.fillBuiltInTables();
        for (int channel = 1; channel <= kChannels; ++channel) {
            program.AlphaTag[static_cast<std::size_t>(channel)] = std::string(8, ' ');
            program.DtmfDigits[static_cast<std::size_t>(channel)] = std::string(4, ' ');
        }
        program.ContinuePrompt = "Press 'Enter' to continue  or 'Esc' to go to the Configuration Menu...";
        program.EscapeHint = "Pressing 'Esc' will abort operation and return to the Configuration Menu.";
    }
};

using tavo::testing::crlfLines;

}  // namespace tavo::qd::testing
