// The error trap and line input in the program's form: the trap's closing line, its start-up
// file and printer page, and the first Tab and the erase of a typed line.
#include <gtest/gtest.h>

#include "platform/test_machine.h"
#include "qd/qd_program.h"
#include "shell/error_trap.h"
#include "shell/line_input.h"

namespace tavo::qd {
namespace {

namespace key = platform::key;

TEST(QdErrorTrap, AdvicePagesCloseWithTheMenuLineAndALineEnd) {
    platform::TestMachine m;
    QdProgram p(m);
    // Marks start-up as over. The next test leaves this field alone and gets the start-up answer,
    // without a page that waits for a key.
    p.StartupDone = 1;
    m.keys().type("x");
    m.run([&](platform::Machine&) { shell::handleRuntimeError(p, 61); });
    EXPECT_EQ(m.row(4).substr(0, 47), "Press 'Enter' to go to the Configuration Menu. ");
    // The line end after the closing text on row 4 puts the cursor at the start of row 5.
    EXPECT_EQ(m.screen().cursor().row, 5);
    EXPECT_EQ(m.screen().cursor().column, 1);
}

TEST(QdErrorTrap, TheProgramsMissingStartupFileAtStartupShowsOnlyItsLine) {
    platform::TestMachine m;
    QdProgram p(m);
    p.CurrentFileName = "QDW99PC.CFG";
    // Starts as Retry so that Continue below can only have come from the handler.
    platform::TrapAnswer answer = platform::TrapAnswer::Retry;
    EXPECT_TRUE(m.run([&](platform::Machine&) {
        answer = shell::handleRuntimeError(p, 53);
        // Ending the program here makes run() return true. No key is queued, so a handler that
        // waited for one would not get this far.
        throw platform::ProgramEnd(0);  // it came back without waiting for a key
    }));
    EXPECT_EQ(answer, platform::TrapAnswer::Continue);
    EXPECT_EQ(m.row(1).substr(0, 68), " The file 'QDW99PC.CFG' was not found in this sub-directory or disk.");
    // The name of the missing file is cleared, so it no longer counts as the current one.
    EXPECT_EQ(p.CurrentFileName, "");
}

TEST(QdErrorTrap, PrinterPageLines) {
    platform::TestMachine m;
    QdProgram p(m);
    // The page waits for an answer, and Esc is one of the two it offers.
    m.keys().type(key::Esc);
    m.run([&](platform::Machine&) { shell::handleRuntimeError(p, 25); });
    EXPECT_EQ(m.row(3).substr(0, 71), "Make sure the power is on, verify the printer is properly connected and");
    EXPECT_EQ(m.row(6).substr(0, 66), " Press 'Enter' to continue after the printer problem is corrected,");
    EXPECT_EQ(m.row(7).substr(0, 60), "             or Press 'Esc' to return to Configuration Menu.");
}

TEST(QdLineInput, AFirstTabIsEnterAndAnEraseShowsTheCursor) {
    platform::TestMachine m;
    QdProgram p(m);
    std::string first, line;
    for (const std::string& k : {key::Tab, std::string("a"), std::string("b"), key::Backspace, key::Enter})
        m.keys().type(k);
    m.run([&](platform::Machine& pc) {
        // This call takes just the Tab and returns it as Enter. The letters, the erase and the
        // real Enter are left in the queue for the second call.
        shell::inputLine(p, 2, first);
        // Hidden on purpose, so that a visible cursor at the end shows that erasing turned it on
        // again.
        pc.screen().setCursorVisible(false);
        shell::inputLine(p, 2, line);
    });
    EXPECT_EQ(first, key::Enter);
    EXPECT_EQ(line, "a");
    EXPECT_TRUE(m.screen().cursor().visible);
    EXPECT_EQ(m.screen().cursor().startLine, 1);
    EXPECT_EQ(m.screen().cursor().stopLine, 15);
}

}  // namespace
}  // namespace tavo::qd
