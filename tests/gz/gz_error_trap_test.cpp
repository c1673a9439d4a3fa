// The error trap in the program's form: its closing line and the serial errors that go to
// the status line.
#include <gtest/gtest.h>

#include "gz/gz_program.h"
#include "platform/test_machine.h"
#include "shell/error_trap.h"

namespace tavo::gz {
namespace {

using platform::TrapAnswer;

TEST(GzErrorTrap, AdvicePagesEndWithTheEnterLineAndALineEnd) {
    platform::TestMachine m;
    GzProgram p(m);
    p.StartupDone = 1;
    m.keys().type("x");
    m.run([&](platform::Machine&) { shell::handleRuntimeError(p, 70); });
    EXPECT_EQ(m.row(5).substr(0, 47), "Press 'Enter' to go to the Configuration Menu. ");
    EXPECT_EQ(m.screen().cursor().row, 6);
    EXPECT_EQ(m.screen().cursor().column, 1);
}

TEST(GzErrorTrap, AParityOrFramingErrorEndsAtColumn79AndTheProgramGoesOn) {
    platform::TestMachine m;
    GzProgram p(m);
    p.DevicePresence = "T";
    TrapAnswer answer = TrapAnswer::Retry;
    EXPECT_TRUE(m.run([&](platform::Machine& pc) {
        pc.screen().locate(7, 11);
        answer = shell::handleRuntimeError(p, 57);
        throw platform::ProgramEnd(0);  // no key was awaited
    }));
    EXPECT_EQ(answer, TrapAnswer::Continue);
    EXPECT_EQ(p.DevicePresence, "");
    EXPECT_EQ(m.screen().bellCount(), 1);
    EXPECT_EQ(m.row(24).substr(56), "com1 BAD PARITY/FRAMING ");  // column 80 stays blank
    EXPECT_EQ(m.screen().cursor().row, 7);
    EXPECT_EQ(m.screen().cursor().column, 11);
    EXPECT_TRUE(m.screen().cursor().visible);
}

}  // namespace
}  // namespace tavo::gz
