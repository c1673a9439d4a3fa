#pragma once
// A program on a test machine with its built-in tables and prompts as after start-up, for
// tests that call its routines directly.
#include "shell/shared_texts.h"
#include "support/program_on_test_machine.h"

namespace tavo::testing {

template <class Program>
struct StartedProgram : ProgramOnTestMachine<Program> {
    explicit StartedProgram(platform::TestMachineOptions options = {}) : ProgramOnTestMachine<Program>(std::move(options)) {
        this->program.fillBuiltInTables();
        this->program.ContinuePrompt = shell::kContinuePrompt;
        this->program.EscapeHint = "Pressing 'Esc' will abort operation and return to the Configuration Menu.";
    }
};

}  // namespace tavo::testing
