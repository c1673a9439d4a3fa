// The error trap in the program's form: its closing line, its printer page and the serial
// errors that go to the status line.
#include <gtest/gtest.h>

#include "platform/test_machine.h"
#include "shell/error_trap.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {
namespace {

using platform::TrapAnswer;

struct Trap {
    // The advice page closes with the program's own prompt text, which is put in by hand here.
    Trap() { p.ContinuePrompt = shell::kContinuePrompt; }
    // The machine has to be declared before the program, which is constructed on it.
    platform::TestMachine m;
    VknProgram p{m};
};

TEST(VknErrorTrap, AdvicePagesEndInThePromptWithTheCursorBehindIt) {
    Trap t;
    t.p.StartupDone = 1;
    // The key is queued before the run, since the page waits for one.
    t.m.keys().type("x");
    t.m.run([&](platform::Machine&) { shell::handleRuntimeError(t.p, 70); });
    EXPECT_EQ(t.m.row(5).substr(0, 70), shell::kContinuePrompt);
    EXPECT_EQ(t.m.screen().cursor().row, 5);
    // The prompt is 70 characters long, so the cursor rests in column 71.
    EXPECT_EQ(t.m.screen().cursor().column, 71);
}

TEST(VknErrorTrap, PrinterPageLines) {
    Trap t;
    t.m.keys().type(platform::key::Esc);
    t.m.run([&](platform::Machine&) { shell::handleRuntimeError(t.p, 25); });
    EXPECT_EQ(t.m.row(3).substr(0, 68), "Make sure the power is on, verify the printer is properly connected,");
    EXPECT_EQ(t.m.row(6).substr(0, 62), " Press 'Enter' to continue after printer problem is corrected.");
    EXPECT_EQ(t.m.row(7).substr(0, 62), "               or Press 'Esc' to return to Configuration Menu.");
}

TEST(VknErrorTrap, SerialErrorsClearThePresenceAndTheProgramGoesOn) {
    for (int number : {57, 69}) {
        Trap t;
        t.p.DevicePresence = "T";
        // Starts as a different answer, so that Continue can only have come from the trap.
        TrapAnswer answer = TrapAnswer::Retry;
        EXPECT_TRUE(t.m.run([&](platform::Machine& pc) {
            // A place away from the status line, to show that the cursor returns to it.
            pc.screen().locate(5, 13);
            answer = shell::handleRuntimeError(t.p, number);
            throw platform::ProgramEnd(0);  // no key was awaited
        }));
        EXPECT_EQ(answer, TrapAnswer::Continue) << number;
        EXPECT_EQ(t.p.DevicePresence, "") << number;
        EXPECT_EQ(t.m.screen().bellCount(), number == 57 ? 1 : 0) << number;
        // substr counts from 0, so this is columns 57 to 80. Error 57 beeps and names the fault
        // there; 69 is silent and the area is blank.
        EXPECT_EQ(t.m.row(24).substr(56), number == 57 ? "com1 BAD PARITY/FRAMING " : std::string(24, ' ')) << number;
        EXPECT_EQ(t.m.screen().cursor().row, 5) << number;
        EXPECT_EQ(t.m.screen().cursor().column, 13) << number;
        EXPECT_TRUE(t.m.screen().cursor().visible) << number;
    }
}

}  // namespace
}  // namespace tavo::vkn
