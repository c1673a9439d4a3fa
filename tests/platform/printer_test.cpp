#include "platform/printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/temp_directory.h"
#include "platform/termination.h"

namespace tavo::platform {

namespace {

using testing::readFile;
using testing::TempDirectory;

bool ready(Printer& printer) { return (printer.status() & 0x88) == 0x88; }

// A print command written as a shell script in `dir`; its words are its path and `arguments`.
std::string scriptCommand(const std::filesystem::path& dir, const std::string& name, const std::string& body,
                          const std::string& arguments = "") {
    const auto path = dir / name;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    ::chmod(path.c_str(), 0755);
    return "|" + path.string() + (arguments.empty() ? "" : " " + arguments);
}

// Gone, or a zombie that only its new parent has still to reap.
bool processGone(const std::string& pidText) {
    const std::string stat = readFile("/proc/" + pidText + "/stat");
    if (stat.empty()) return true;
    const std::size_t end = stat.rfind(')');
    return end != std::string::npos && stat.compare(end + 2, 1, "Z") == 0;
}

std::string firstLine(const std::filesystem::path& path) {
    std::string line;
    std::getline(std::ifstream(path) >> std::ws, line);
    return line;
}

TEST(FilePrinterTest, AppendsEveryJobByteForByte) {
    TempDirectory dir;
    const auto path = (dir.path() / "printout.prn").string();
    auto printer = makePrinter(path);
    EXPECT_TRUE(ready(*printer));  // can be created
    const std::string job1("\0heading\xC4\xCD\r\n", 13);
    ASSERT_EQ(printer->startJob(), 0);
    EXPECT_EQ(printer->write(job1), 0);
    EXPECT_EQ(printer->endJob(), 0);
    EXPECT_TRUE(ready(*printer));
    ASSERT_EQ(printer->startJob(), 0);
    EXPECT_EQ(printer->write("second\f"), 0);
    EXPECT_EQ(printer->endJob(), 0);
    EXPECT_EQ(readFile(path), job1 + "second\f");
}

TEST(FilePrinterTest, APathInAMissingDirectoryIsNotReady) {
    TempDirectory dir;
    auto printer = makePrinter((dir.path() / "nodir" / "out.prn").string());
    EXPECT_FALSE(ready(*printer));
    EXPECT_EQ(printer->startJob(), 25);
}

TEST(FilePrinterTest, AFullDeviceIsOutOfPaper) {
    auto printer = makePrinter("/dev/full");
    EXPECT_TRUE(ready(*printer));
    ASSERT_EQ(printer->startJob(), 0);
    EXPECT_EQ(printer->write("line\r\n"), 27);
    printer->endJob();
}

TEST(CommandPrinterTest, FeedsTheJobToTheCommandAtItsEnd) {
    TempDirectory dir;
    const auto path = (dir.path() / "spooled.txt").string();
    auto printer = makePrinter("|tee " + path);
    EXPECT_TRUE(ready(*printer));
    ASSERT_EQ(printer->startJob(), 0);
    EXPECT_EQ(printer->write("Name: A\r\n"), 0);
    EXPECT_EQ(printer->write("CH  Alpha\r\n"), 0);
    EXPECT_FALSE(std::filesystem::exists(path));  // one job, submitted whole
    EXPECT_EQ(printer->endJob(), 0);
    EXPECT_EQ(readFile(path), "Name: A\r\nCH  Alpha\r\n");
}

TEST(CommandPrinterTest, ACommandThatFailsIsADeviceFault) {
    auto missing = makePrinter("|no-such-spooler-command -d x");
    EXPECT_FALSE(ready(*missing));
    ASSERT_EQ(missing->startJob(), 0);
    EXPECT_EQ(missing->endJob(), 25);

    auto failing = makePrinter("|false");
    EXPECT_TRUE(ready(*failing));
    ASSERT_EQ(failing->startJob(), 0);
    failing->write("text");
    EXPECT_EQ(failing->endJob(), 25);

    // A command that stops reading does not take the program down with SIGPIPE.
    auto early = makePrinter("|true");
    ASSERT_EQ(early->startJob(), 0);
    early->write(std::string(1 << 20, 'x'));
    EXPECT_EQ(early->endJob(), 25);
}

// A command that never ends (a hung spooler) is stopped once its patience is over, with what
// it started, and the job is a device fault.
TEST(CommandPrinterTest, ACommandThatNeverEndsIsStoppedAsADeviceFault) {
    TempDirectory dir;
    const auto pids = dir.path() / "pids";
    auto printer = makePrinter(
        scriptCommand(dir.path(), "hang", "sleep 60 &\necho $$ $! > \"$1\"\ncat > /dev/null\nwait", pids.string()),
        200 * kMillisecond);
    ASSERT_EQ(printer->startJob(), 0);
    printer->write("Name: A\r\n");
    EXPECT_EQ(printer->endJob(), 25);
    std::ifstream in(pids);
    std::string command, started;
    in >> command >> started;
    ASSERT_FALSE(started.empty());
    EXPECT_TRUE(processGone(command));
    EXPECT_TRUE(processGone(started));
}

// A termination signal during the wait ends it: the command is stopped and the program goes
// on to its end. In a child process, as the signal is noted for the whole process.
TEST(CommandPrinterDeathTest, ATerminationSignalEndsTheWait) {
    TempDirectory dir;
    const auto pid = dir.path() / "pid";
    const std::string command =
        scriptCommand(dir.path(), "hang", "echo $$ > \"$1\"\ncat > /dev/null\nkill -TERM $PPID\nexec sleep 60", pid.string());
    EXPECT_EXIT(
        {
            installTerminationHandlers();
            // Patience enough that only the signal can end the wait.
            auto printer = makePrinter(command, 3600 * kSecond);
            printer->startJob();
            printer->write("Name: A\r\n");
            const int result = printer->endJob();
            std::exit(result == 25 && terminationSignal() == SIGTERM && processGone(firstLine(pid)) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tavo::platform
