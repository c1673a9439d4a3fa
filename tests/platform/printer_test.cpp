#include "platform/printer.h"

#include <gtest/gtest.h>

#include "platform/temp_directory.h"

namespace tavo::platform {

namespace {

using testing::readFile;
using testing::TempDirectory;

bool ready(Printer& printer) { return (printer.status() & 0x88) == 0x88; }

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

}  // namespace
}  // namespace tavo::platform
