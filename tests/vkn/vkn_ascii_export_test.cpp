#include <gtest/gtest.h>

#include <functional>

#include "support/small_file_system.h"
#include "vkn/vkn_ascii_config.h"
#include "vkn/vkn_test_program.h"

namespace tavo::vkn {
namespace {

using testing::TestProgram;

std::string richExportFixture() { return TestProgram::read(std::filesystem::path(TAVO_VKN_TEST_DATA) / "rich_export.txt"); }

TEST(VknAsciiExport, WritesTheRichConfigurationByteForByte) {
    TestProgram t;
    t.keepErrors();
    testing::fillRichConfiguration(t.program);
    t.program.CurrentFileName = "rich.txt";
    t.program.exportAsciiConfig();
    EXPECT_EQ(t.read(t.file("RICH.TXT")), richExportFixture());
    EXPECT_EQ(t.program.CurrentFileName, "rich.txt");
    EXPECT_FALSE(t.program.configurationChanged());  // a complete export counts as saved
    EXPECT_TRUE(t.errors.empty());
    EXPECT_EQ(t.machine.row(1), std::string(27, ' ') + "Writing     rich.txt" + std::string(33, ' '));
}

TEST(VknAsciiExport, ValueFieldsAndEmptyChannels) {
    struct Case {
        const char* what;
        std::function<void(VknProgram&)> set;
        std::size_t line;
        std::string expected;
    };
    const Case cases[] = {
        {"ZL 5", [](VknProgram& p) { p.RadioOptions.ZL = 5; }, 0, R"("[ZL]      "," Zendral (TM) chan. =","       5")"},
        {"TOT 65", [](VknProgram& p) { p.RadioOptions.TOT = 65; }, 1, R"("[TOT]     "," Time-Out Timer              =","      65")"},
        {"a TOT too wide for its field", [](VknProgram& p) { p.RadioOptions.TOT = 100; }, 1,
         R"("[TOT]     "," Time-Out Timer              =","      %100")"},
        {"SCDLY 4", [](VknProgram& p) { p.RadioOptions.SCDLY = 4; }, 2, R"("[SCDLY]   "," SCan DeLaY                  =","    4.00")"},
        {"RR 2", [](VknProgram& p) { p.RadioOptions.RR = 2; }, 7, R"("[RR]      "," Radio Range                 =","       2")"},
        {"a receive decoder delay", [](VknProgram& p) { p.CellGrid[41] = 150; }, 12,
         R"("[RT01]    "," Receive  Tone  for channel 01"," =EXTRN ", .88)"},
        {"a transmit decoder delay", [](VknProgram& p) { p.CellGrid[81] = 150; }, 13,
         R"("[TT01]    "," Transmit Tone  for channel 01"," =CTCSS ", 0)"},
        {"empty channel 20", [](VknProgram&) {}, 105, R"("[RF20]    "," Receive  Freq  for channel 20"," =      ", 000.0000)"},
        {"empty channel 20", [](VknProgram&) {}, 107, R"("[RT20]    "," Receive  Tone  for channel 20"," =CTCSS ", 0)"},
        {"empty channel 20", [](VknProgram&) {}, 109, R"("[LL20]    "," Low power Lock for channel 20"," =      ", 0)"},
    };
    for (const Case& c : cases) {
        TestProgram t;
        c.set(t.program);
        const std::vector<std::string> lines = asciiConfigLines(t.program);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(kAsciiConfigLines));
        EXPECT_EQ(lines[c.line], c.expected) << c.what;
    }
}

TEST(VknAsciiExport, AnEmptyNameAndSerialAreWrittenAndKeptAsBlanks) {
    TestProgram t;
    t.keepErrors();
    t.program.MemoFields = {"", ""};
    t.program.CurrentFileName = "E.TXT";
    t.program.exportAsciiConfig();
    const std::vector<std::string> lines = testing::crlfLines(t.read(t.file("E.TXT")));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kAsciiConfigLines));
    EXPECT_EQ(lines[8], R"("[MEMO1]   "," Memo field 1                ="," ")");
    EXPECT_EQ(lines[9], R"("[MEMO2]   "," Memo field 2                ="," ")");
    EXPECT_EQ(t.program.MemoFields.name, " ");
    EXPECT_EQ(t.program.MemoFields.serialNumber, " ");
    EXPECT_FALSE(t.program.configurationChanged());
}

// An export over OLD.TXT that fails keeps the old file and leaves nothing beside it (no hidden
// temporary either); the changes stay unsaved, the file keeps its name and the program goes on.
TEST(VknAsciiExport, AFullOrWriteProtectedDiskKeepsTheOldFile) {
    enum class Protect { None, Disk, File };
    struct Case {
        const char* what;
        const char* size;
        Protect protect;
        std::vector<int> errors;
    };
    const Case cases[] = {
        // Room for the old file but not for the 7 kB of the new one.
        {"a full disk", "8k", Protect::None, {platform::error::DiskFull}},
        // One page each: nothing is written after the open.
        {"a write-protected disk", "64k", Protect::Disk, {platform::error::PermissionDenied}},
        {"a read-only file", "64k", Protect::File, {platform::error::PermissionDenied}},
    };
    for (const Case& c : cases) {
        tavo::testing::SmallFileSystem disk(c.size);
        if (!disk.mounted()) GTEST_SKIP() << "no small file system can be mounted here";
        platform::TestMachineOptions options;
        options.directory = disk.path();
        TestProgram t(std::move(options));
        t.keepErrors();
        t.write("OLD.TXT", "old contents");
        if (c.protect == Protect::Disk) {
            ASSERT_TRUE(disk.makeReadOnly());
        }
        if (c.protect == Protect::File) {
            using std::filesystem::perms;
            std::filesystem::permissions(disk.path() / "OLD.TXT", perms::owner_read | perms::group_read | perms::others_read);
        }
        t.program.snapshotConfiguration();
        testing::fillRichConfiguration(t.program);  // unsaved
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

TEST(VknAsciiExport, ADirectoryOfThatNameFailsAtItsFirstLine) {
    TestProgram t;
    t.keepErrors();
    std::filesystem::create_directory(t.file("DIR.TXT"));
    t.program.snapshotConfiguration();
    t.program.RadioOptions.BM = "N";
    t.program.CurrentFileName = "DIR.TXT";
    t.program.exportAsciiConfig();
    EXPECT_TRUE(std::filesystem::is_directory(t.file("DIR.TXT")));
    EXPECT_TRUE(t.program.configurationChanged());
    EXPECT_EQ(t.errors, (std::vector<int>{platform::error::PathFileAccess, platform::error::BadFileNumber}));
}

}  // namespace
}  // namespace tavo::vkn
