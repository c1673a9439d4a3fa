#include <gtest/gtest.h>

#include "fake_shell.h"
#include "platform/test_machine.h"
#include "shell/error_trap.h"

namespace tavo::shell {
namespace {

using platform::TrapAnswer;

struct TrapCase {
    int number;
    std::vector<std::string> rows;  // from row 1
    bool clearsFileName;
};

// Row `row` begins with `text`.
::testing::AssertionResult startsWith(const platform::TestMachine& m, int row, const std::string& text) {
    const std::string shown = m.row(row).substr(0, text.size());
    if (shown == text) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << " is \"" << m.row(row) << "\"";
}

const std::string kClosing = kEnterToMenuPrompt;  // the closing line of the series

TEST(ErrorTrap, EachNumberShowsItsPageAndGoesOnAfterAnyKey) {
    const TrapCase cases[] = {
        {72,
         {"  Disk media error. The controller card detected a hardware or media error.",
          "Usually this means that the disk has gone bad. Copy any existing files to a ",
          "disk and reformat the bad disk. If there are problems during reformating,", "the disk should be discarded.", "",
          kClosing},
         false},
        {61,
         {"  Disk full. All disk storage space is in use. If there are files on the disk",
          "that you no longer need, erase them or use a formatted disk with enough space.", "", kClosing},
         false},
        {70,
         {"  Disk write protect. You tried to write to a disk that was protected. Make sure",
          "that you are using the right disk. If so remove the write-protect tab; then", "retry the operation.", "",
          kClosing},
         false},
        {52, {"The filename is invalid.", "", kClosing}, false},
        {76,
         {"  The path was not found. DOS was unable to find the path specified, or a Path",
          "or file access error occurred (You tried to open a directory or volumne", "identifier).", "", kClosing},
         false},
        {75, {"  The path was not found. DOS was unable to find the path specified, or a Path"}, false},
        {53, {" The file 'A.CFG' was not found in this sub-directory or disk.", "", kClosing}, true},
        {64, {" The file 'A.CFG' is an invalid file name.", "", kClosing}, true},
        {71,
         {"  Disk not ready. The drive door is open or a disk is not in the drive.",
          "Place the correct disk in the drive and try again.", "", kClosing},
         false},
    };
    for (const TrapCase& c : cases) {
        platform::TestMachine m;
        FakeShell shell(m);
        shell.StartupDone = 1;
        shell.CurrentFileName = "A.CFG";
        TrapAnswer answer = TrapAnswer::Retry;
        bool waited = false;
        m.keys().then([&] { waited = true; });
        m.keys().type("x");
        m.run([&](platform::Machine&) { answer = handleRuntimeError(shell, c.number); });
        EXPECT_EQ(answer, TrapAnswer::Continue) << c.number;
        EXPECT_TRUE(waited && m.keys().finished()) << c.number;
        EXPECT_EQ(shell.LastErrorNumber, c.number);
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            std::string row = m.row(static_cast<int>(i) + 1);
            row.erase(row.find_last_not_of(' ') + 1);
            std::string want = c.rows[i];
            want.erase(want.find_last_not_of(' ') + 1);
            EXPECT_EQ(row, want) << c.number << " row " << i + 1;
        }
        EXPECT_EQ(shell.CurrentFileName, c.clearsFileName ? "" : "A.CFG") << c.number;
    }
}

TEST(ErrorTrap, MissingStartupFileAtStartupShowsOnlyItsLine) {
    platform::TestMachine m;
    FakeShell shell(m);
    shell.CurrentFileName = "TEST9PC.CFG";
    TrapAnswer answer = TrapAnswer::Retry;
    EXPECT_TRUE(m.run([&](platform::Machine&) {
        answer = handleRuntimeError(shell, 53);
        throw platform::ProgramEnd(0);  // it came back without waiting for a key
    }));
    EXPECT_EQ(answer, TrapAnswer::Continue);
    EXPECT_TRUE(startsWith(m, 1, " The file 'TEST9PC.CFG' was not found in this sub-directory or disk."));
    EXPECT_EQ(m.row(3).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(shell.CurrentFileName, "");
}

TEST(ErrorTrap, PrinterFaultRetriesUntilEsc) {
    platform::TestMachine m;
    FakeShell shell(m);
    std::vector<TrapAnswer> answers;
    m.keys().type("\r");
    m.keys().type(platform::key::Esc);
    m.run([&](platform::Machine&) {
        answers.push_back(handleRuntimeError(shell, 25));
        answers.push_back(handleRuntimeError(shell, 27));
    });
    EXPECT_EQ(answers, (std::vector<TrapAnswer>{TrapAnswer::Retry, TrapAnswer::Continue}));
    EXPECT_EQ(shell.PrinterFaultKey, platform::key::Esc);
    EXPECT_TRUE(startsWith(m, 1, "  Device fault. Printer is either off line ,turned off, or disconnected."));
    EXPECT_TRUE(startsWith(m, 3, "Test printer power line."));
    EXPECT_TRUE(startsWith(m, 4, "insert paper if necessary."));
    EXPECT_TRUE(startsWith(m, 6, " Test printer Enter line."));
    EXPECT_TRUE(startsWith(m, 7, " Test printer Esc line."));
}

// The stop line goes on the screen at the cursor and, as it reads from its first column, to
// standard error once the terminal is restored (the farewell of the program's end).
TEST(ErrorTrap, UnknownNumbersAndSerialErrorsStopTheProgramAtTheCursor) {
    // From column 1, the location number starts in the zone after the error number's.
    const struct {
        int number;
        std::size_t locationColumn;
    } cases[] = {{5, 29}, {57, 43}, {69, 43}, {255, 43}};
    for (const auto& row : cases) {
        const int number = row.number;
        const std::size_t locationColumn = row.locationColumn;
        platform::TestMachine m;
        FakeShell shell(m);
        int status = -1;
        std::string farewell;
        m.run([&](platform::Machine& pc) {
            pc.screen().locate(10, 1);
            pc.screen().print("kept");
            try {
                handleRuntimeError(shell, number);
            } catch (const platform::ProgramEnd& end) {
                status = end.exitStatus();
                farewell = end.farewell();
                throw;
            }
        });
        EXPECT_EQ(status, 1);
        std::string message = "keptSTOPPED BY ERROR NUMBER  " + std::to_string(number) + " ";
        message.resize(42, ' ');  // the next print zone starts in column 43
        EXPECT_TRUE(startsWith(m, 10, message + " 0 ")) << number;
        std::string line = "STOPPED BY ERROR NUMBER  " + std::to_string(number) + " ";
        line.resize(locationColumn - 1, ' ');
        EXPECT_EQ(farewell, line + " 0") << number;
    }
}

TEST(ErrorTrap, InstalledTrapTakesPlatformFailures) {
    platform::TestMachine m;
    FakeShell shell(m);
    installErrorTrap(shell);
    shell.CurrentFileName = "NONE.CFG";
    m.keys().type("x");
    bool opened = true;
    m.run([&](platform::Machine& pc) { opened = pc.dos().open("NONE.CFG", platform::FileMode::Input, 2); });
    EXPECT_FALSE(opened);
    EXPECT_EQ(shell.LastErrorNumber, 53);
    EXPECT_TRUE(startsWith(m, 1, " The file 'NONE.CFG'"));
}

}  // namespace
}  // namespace tavo::shell
