#include <gtest/gtest.h>

#include <functional>

#include "gz/gz_ascii_config.h"
#include "gz_test_program.h"
#include "support/small_file_system.h"

namespace tavo::gz {
namespace {

using testing::TestProgram;

std::string typicalExportFixture() {
    return TestProgram::read(std::filesystem::path(TAVO_GZ_TEST_DATA) / "typical_export.txt");
}

TEST(GzAsciiExport, WritesTheTypicalConfigurationByteForByte) {
    TestProgram t;
    t.keepErrors();
    testing::fillTypicalConfiguration(t.program);
    t.program.CurrentFileName = "car12.txt";
    t.program.exportAsciiConfig();
    EXPECT_EQ(t.read(t.file("CAR12.TXT")), typicalExportFixture());
    EXPECT_EQ(t.program.CurrentFileName, "car12.txt");
    EXPECT_FALSE(t.program.configurationChanged());  // a complete export counts as saved
    EXPECT_TRUE(t.errors.empty());
    EXPECT_EQ(t.machine.row(1), std::string(27, ' ') + "Writing     car12.txt" + std::string(32, ' '));
}

TEST(GzAsciiExport, ValueFields) {
    struct Case {
        const char* what;
        std::function<void(GzProgram&)> set;
        std::size_t line;
        std::string expected;
    };
    const Case cases[] = {
        {"SCDLY 0.68", [](GzProgram& p) { p.RadioOptions.SCDLY = 0.68f; }, 0, R"("[SCDLY]   "," Scan Delay                  =","    0.68")"},
        {"SCDLY 2", [](GzProgram& p) { p.RadioOptions.SCDLY = 2; }, 0, R"("[SCDLY]   "," Scan Delay                  =","    2.00")"},
        {"TOT 0", [](GzProgram& p) { p.RadioOptions.TOT = 0; }, 1, R"("[TOT]     "," Time-Out Timer              =","       0")"},
        {"EXT 0", [](GzProgram& p) { p.RadioOptions.EXT = 0; }, 2, R"("[EXT]     "," External Decoder Time       =","      .0")"},
        {"an EXT too wide for its field", [](GzProgram& p) { p.RadioOptions.EXT = 1.5f; }, 2,
         R"("[EXT]     "," External Decoder Time       =","      %1.5")"},
        {"XTIME 100", [](GzProgram& p) { p.RadioOptions.XTIME = 100; }, 6, R"("[XTIME]   "," Transmit no audio (mSEC)    =","     100")"},
        {"RR 2", [](GzProgram& p) { p.RadioOptions.RR = 2; }, 8, R"("[RR]      "," Radio Range                 =","       2")"},
        {"PIR 16", [](GzProgram& p) { p.RadioOptions.PIR = 16; }, 9, R"("[PIR]     "," Priority Channel            =","      16")"},
        // A code the radio's table lacks (only a damaged image brings one) writes no tone.
        {"tone code 51", [](GzProgram& p) { p.CellGrid[17] = 51; }, 13, R"("[RT01]    "," Receive  Tone  for channel 01"," =CTCSS ", 0)"},
        {"tone code 2.4", [](GzProgram& p) { p.CellGrid[17] = 2.4f; }, 13, R"("[RT01]    "," Receive  Tone  for channel 01"," =CTCSS ", 71.9)"},
    };
    for (const Case& c : cases) {
        TestProgram t;
        testing::fillTypicalConfiguration(t.program);
        c.set(t.program);
        const std::vector<std::string> lines = asciiConfigLines(t.program);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(kAsciiOptionLines + 4 * 4));
        EXPECT_EQ(lines[c.line], c.expected) << c.what;
    }
}

TEST(GzAsciiExport, NoProgrammedChannelWritesTheOptionLinesOnlyAndEmptyMemosAsBlanks) {
    TestProgram t;
    t.keepErrors();
    t.program.MemoFields = {"", ""};
    t.program.CurrentFileName = "E.TXT";
    t.program.exportAsciiConfig();
    const std::vector<std::string> lines = testing::crlfLines(t.read(t.file("E.TXT")));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kAsciiOptionLines));
    EXPECT_EQ(lines[10], R"("[MEMO1]   "," Memo field 1                ="," ")");
    EXPECT_EQ(lines[11], R"("[MEMO2]   "," Memo field 2                ="," ")");
    EXPECT_EQ(t.program.MemoFields.name, " ");
    EXPECT_EQ(t.program.MemoFields.serialNumber, " ");
    EXPECT_FALSE(t.program.configurationChanged());
}

// An export over OLD.TXT that fails keeps the old file and leaves nothing beside it; the
// changes stay unsaved, the file keeps its name and the program goes on.
TEST(GzAsciiExport, AFullOrWriteProtectedDiskKeepsTheOldFile) {
    struct Case {
        const char* what;
        const char* size;
        bool writeProtected;
        std::vector<int> errors;
    };
    const Case cases[] = {
        // Room for the old file but not for the 4.7 kB of a full export.
        {"a full disk", "8k", false, {platform::error::DiskFull}},
        {"a write-protected disk", "64k", true, {platform::error::PermissionDenied}},
    };
    for (const Case& c : cases) {
        tavo::testing::SmallFileSystem disk(c.size);
        if (!disk.mounted()) GTEST_SKIP() << "no small file system can be mounted here";
        platform::TestMachineOptions options;
        options.directory = disk.path();
        TestProgram t(std::move(options));
        t.keepErrors();
        t.write("OLD.TXT", "old contents");
        if (c.writeProtected) {
            ASSERT_TRUE(disk.makeReadOnly());
        }
        t.program.snapshotConfiguration();
        testing::fillTypicalConfiguration(t.program);  // unsaved
        for (int n = 1; n <= kChannels; ++n) t.cell(column::RxFrequency, n) = 1500000;
        t.program.CurrentFileName = "OLD.TXT";
        t.program.exportAsciiConfig();
        EXPECT_EQ(t.read(disk.path() / "OLD.TXT"), "old contents") << c.what;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.path()), std::filesystem::directory_iterator()), 1)
            << c.what;
        EXPECT_TRUE(t.program.configurationChanged()) << c.what;
        EXPECT_EQ(t.program.CurrentFileName, "OLD.TXT") << c.what;
        EXPECT_EQ(t.errors, c.errors) << c.what;
    }
}

}  // namespace
}  // namespace tavo::gz
