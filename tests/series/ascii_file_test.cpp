// The ASCII configuration file of every series, in its frame: an export that is read back
// gives the configuration again, an import shows its file and a dot per cell and counts as
// saved, reads only what its reader takes of a long file, and a missing file, the guard's Esc
// or a disk that refuses the export leave everything as it was. Which items a file holds and
// how each reads is each program's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "series_rows.h"
#include "shell/channel_grid.h"
#include "support/screen_rows.h"
#include "support/small_file_system.h"

namespace tavo::testing {
namespace {

namespace fs = std::filesystem;

// A receive frequency in every channel.
template <class Row>
void fillEveryChannel(typename Row::Program& p) {
    for (int channel = 1; channel <= Row::kChannels; ++channel) gridCell(p, Row::kReceiveColumn, channel) = 1500000;
}

template <class Row>
class AsciiFile : public ::testing::Test {
protected:
    using TestProgram = typename Row::TestProgram;
    // The file imported into t, the keys given for the guard.
    static void import(TestProgram& t, const std::string& name, std::initializer_list<std::string> keys = {}) {
        for (const std::string& k : keys) t.machine.keys().type(k);
        t.program.CurrentFileName = name;
        t.run([&] { t.program.importAsciiConfig(); });
        EXPECT_TRUE(t.machine.keys().finished());
    }
    // The notice of a file step, from column 28.
    static std::string notice(const std::string& text) { return padded(std::string(27, ' ') + text); }
};

TYPED_TEST_SUITE(AsciiFile, EverySeries::Types);

// The import of the export in a program that held another configuration.
TYPED_TEST(AsciiFile, AnExportReadsBackAsTheConfiguration) {
    using Row = TypeParam;
    typename Row::TestProgram source;
    Row::fillRichConfiguration(source.program);
    source.program.CurrentFileName = "RICH.TXT";
    source.run([&] { source.program.exportAsciiConfig(); });
    typename Row::TestProgram target;
    target.keepErrors();
    Row::someChannels(target.program);
    target.program.MemoFields = {"OLD", "OLD"};
    target.program.CellGrid[0] = 5;  // no channel's: some imports leave it
    target.program.snapshotConfiguration();
    fs::copy_file(source.file("RICH.TXT"), target.file("RICH.TXT"));
    this->import(target, "RICH.TXT");
    std::vector<float> expected = Row::gridAfterTheRoundTrip(source.program);
    expected[0] = Row::kAnImportKeepsCellZero ? 5 : 0;
    EXPECT_EQ(target.program.CellGrid, expected);
    EXPECT_EQ(Row::optionValues(target.program.RadioOptions), Row::optionValues(source.program.RadioOptions));
    EXPECT_EQ(target.program.MemoFields.name, source.program.MemoFields.name);
    EXPECT_EQ(target.program.MemoFields.serialNumber, source.program.MemoFields.serialNumber);
    EXPECT_EQ(Row::channelTexts(target.program), Row::channelTexts(source.program));
    EXPECT_TRUE(target.errors.empty());
}

TYPED_TEST(AsciiFile, AnImportShowsItsFileAndItsDotsAndCountsAsSaved) {
    using Row = TypeParam;
    typename Row::TestProgram t;
    t.keepErrors();
    t.write("CFG.TXT", "[RF01] 150\r\n" R"("[MEMO1]   "," Memo field 1                =","BASE")" "\r\n");
    Row::someChannels(t.program);
    t.program.snapshotConfiguration();
    this->import(t, "cfg.txt");
    EXPECT_EQ(t.machine.row(Row::kFileNoticeRow), this->notice("Reading     cfg.txt"));
    const int dots = Row::importDots(2), first = Row::kFileNoticeRow + 1;
    for (int row = first; row < first + (dots + 79) / 80; ++row) {
        const int inRow = std::min(80, dots - 80 * (row - first));
        EXPECT_EQ(t.machine.row(row), padded(std::string(static_cast<std::size_t>(inRow), '.'))) << row;
    }
    EXPECT_EQ(gridCell(t.program, Row::kReceiveColumn, 1), 1500000.0f);
    EXPECT_EQ(t.program.MemoFields.name, "BASE");
    EXPECT_EQ(t.program.CurrentFileName, "cfg.txt");
    EXPECT_FALSE(t.program.configurationChanged());
    EXPECT_TRUE(t.errors.empty());
}

TYPED_TEST(AsciiFile, ALastLineWithoutItsLineEndEndsWithTheFile) {
    using Row = TypeParam;
    typename Row::TestProgram t;
    t.keepErrors();
    t.write("SHORT.TXT", "[MEMO1]X\r\n[RF03] 146.5");
    t.program.snapshotConfiguration();
    this->import(t, "SHORT.TXT");
    EXPECT_EQ(gridCell(t.program, Row::kReceiveColumn, 3), 1465000.0f);
    EXPECT_TRUE(t.errors.empty());
}

// Where a tag stands twice, the reader of a series takes either the first or the last.
TYPED_TEST(AsciiFile, OneOccurrenceOfATagCounts) {
    using Row = TypeParam;
    typename Row::TestProgram t;
    const std::string tag = Row::kNumberTag;
    t.write("TWICE.TXT", "[" + tag + "] 4\r\n[RF02] 150.5\r\n[" + tag + "] 9\r\n[RF02] 151.5\r\n" +
                             R"("[MEMO1]   "," Memo field 1                =","FIRST")" "\r\n" +
                             R"("[MEMO1]   "," Memo field 1                =","SECOND")" "\r\n");
    t.program.snapshotConfiguration();
    this->import(t, "TWICE.TXT");
    EXPECT_EQ(Row::number(t.program.RadioOptions), Row::kFirstTagCounts ? 4 : 9);
    EXPECT_EQ(gridCell(t.program, Row::kReceiveColumn, 2), Row::kFirstTagCounts ? 1505000.0f : 1515000.0f);
    EXPECT_EQ(t.program.MemoFields.name, Row::kFirstTagCounts ? "FIRST" : "SECOND");
}

// The readers that take only the first bytes of a file (QD's reads it whole): a line cut by
// their end is read as far as it came, one behind them is not read.
template <class Row>
class AsciiFileOfTheFirstBytes : public AsciiFile<Row> {};

using SeriesReadingTheFirstBytes = SeriesList<vkn::testing::VknRow, gz::testing::GzRow>::Types;
TYPED_TEST_SUITE(AsciiFileOfTheFirstBytes, SeriesReadingTheFirstBytes);

TYPED_TEST(AsciiFileOfTheFirstBytes, AFileReadsOnlyAsFarAsItsReaderTakes) {
    using Row = TypeParam;
    const std::size_t end = Row::kImportReadsAtMost;
    std::string bytes(end + 1000, '#');
    const auto put = [&](std::size_t at, const std::string& text) { bytes.replace(at, text.size(), text); };
    put(100, "\r\n[" + std::string(Row::kNumberTag) + "] 9\r\n");
    put(end - 20, "\r\n[RF03] 146.5");  // its line ends where the text read ends, in the middle
    put(end - 2, "[RR] 3");             // cut by the end of the text read: not found
    put(end + 100, "\r\n[TOT] 32\r\n");  // beyond: not found
    typename Row::TestProgram t;
    t.keepErrors();
    t.write("LONG.TXT", bytes);
    t.program.snapshotConfiguration();
    this->import(t, "LONG.TXT");
    EXPECT_EQ(Row::number(t.program.RadioOptions), 9);
    EXPECT_EQ(t.program.RadioOptions.TOT, 0);
    EXPECT_EQ(t.program.RadioOptions.RR, Row::kRangeOfAFileWithout);
    EXPECT_EQ(gridCell(t.program, Row::kReceiveColumn, 3), 1465000.0f);
    EXPECT_TRUE(t.errors.empty());
}

// A missing file is the trap's; Esc at the guard of an unsaved configuration reads nothing.
TYPED_TEST(AsciiFile, AMissingFileOrTheGuardsEscChangesNothing) {
    using Row = TypeParam;
    typename Row::TestProgram t;
    t.keepErrors();
    Row::someChannels(t.program);
    t.program.snapshotConfiguration();
    const auto options = Row::optionValues(t.program.RadioOptions);
    const std::vector<float> grid = t.program.CellGrid;
    this->import(t, "NONE.TXT");
    EXPECT_EQ(Row::optionValues(t.program.RadioOptions), options);
    EXPECT_EQ(t.program.CellGrid, grid);
    EXPECT_EQ(t.errors, std::vector<int>{platform::error::FileNotFound});

    t.write("CFG.TXT", "[RF01] 150\r\n[TOT] 16\r\n");
    gridCell(t.program, Row::kReceiveColumn, 5) = 1500000;  // unsaved
    this->import(t, "CFG.TXT", {platform::key::Esc});
    EXPECT_EQ(Row::optionValues(t.program.RadioOptions), options);
    const float firstBefore = grid[static_cast<std::size_t>(shell::cellNumber(Row::kReceiveColumn, 1, Row::kChannels))];
    EXPECT_EQ(gridCell(t.program, Row::kReceiveColumn, 1), firstBefore);
    EXPECT_EQ(gridCell(t.program, Row::kReceiveColumn, 5), 1500000);
}

TYPED_TEST(AsciiFile, AnExportKeepsItsNameAndCountsAsSaved) {
    using Row = TypeParam;
    typename Row::TestProgram t;
    t.keepErrors();
    Row::fillRichConfiguration(t.program);
    t.program.CurrentFileName = "rich.txt";
    t.run([&] { t.program.exportAsciiConfig(); });
    const std::string bytes = t.read(t.file("RICH.TXT"));
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(t.program.CurrentFileName, "rich.txt");
    EXPECT_FALSE(t.program.configurationChanged());
    EXPECT_TRUE(t.errors.empty());
    EXPECT_EQ(t.machine.row(Row::kFileNoticeRow), this->notice("Writing     rich.txt"));
}

// An empty Name and Serial # are written as one blank, and kept so.
TYPED_TEST(AsciiFile, AnEmptyNameAndSerialAreWrittenAndKeptAsBlanks) {
    using Row = TypeParam;
    typename Row::TestProgram t;
    t.keepErrors();
    t.program.MemoFields = {"", ""};
    t.program.CurrentFileName = "E.TXT";
    t.run([&] { t.program.exportAsciiConfig(); });
    const std::vector<std::string> lines = crlfLines(t.read(t.file("E.TXT")));
    ASSERT_EQ(lines.size(), Row::kLinesOfAnEmptyConfiguration);
    EXPECT_EQ(lines[Row::kMemoLine], R"("[MEMO1]   "," Memo field 1                ="," ")");
    EXPECT_EQ(lines[Row::kMemoLine + 1], R"("[MEMO2]   "," Memo field 2                ="," ")");
    EXPECT_EQ(t.program.MemoFields.name, " ");
    EXPECT_EQ(t.program.MemoFields.serialNumber, " ");
    EXPECT_FALSE(t.program.configurationChanged());
    EXPECT_TRUE(t.errors.empty());
}

// An export over OLD.TXT that fails keeps the old file and leaves nothing beside it (no hidden
// temporary either); the changes stay unsaved and the program goes on.
TYPED_TEST(AsciiFile, AFullOrWriteProtectedDiskKeepsTheOldFile) {
    using Row = TypeParam;
    enum class Protect { None, Disk, File };
    struct Case {
        const char* what;
        const char* size;
        Protect protect;
        int error;  // the first the trap took; one page each, nothing written after the open
    };
    const Case cases[] = {
        // Room for the old file but not for a full export.
        {"a full disk", "8k", Protect::None, platform::error::DiskFull},
        {"a write-protected disk", "64k", Protect::Disk, platform::error::PermissionDenied},
        {"a read-only file", "64k", Protect::File, platform::error::PermissionDenied},
    };
    for (const Case& c : cases) {
        SmallFileSystem disk(c.size);
        if (!disk.mounted()) GTEST_SKIP() << "no small file system can be mounted here";
        platform::TestMachineOptions options;
        options.directory = disk.path();
        typename Row::TestProgram t(std::move(options));
        t.keepErrors();
        t.write("OLD.TXT", "old contents");
        if (c.protect == Protect::Disk) {
            ASSERT_TRUE(disk.makeReadOnly());
        }
        if (c.protect == Protect::File) {
            fs::permissions(disk.path() / "OLD.TXT", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        t.program.snapshotConfiguration();
        Row::fillRichConfiguration(t.program);  // unsaved
        fillEveryChannel<Row>(t.program);
        t.program.CurrentFileName = "OLD.TXT";
        t.run([&] { t.program.exportAsciiConfig(); });
        EXPECT_EQ(t.read(disk.path() / "OLD.TXT"), "old contents") << c.what;
        EXPECT_EQ(std::distance(fs::directory_iterator(disk.path()), fs::directory_iterator()), 1) << c.what;
        EXPECT_TRUE(t.program.configurationChanged()) << c.what;
        EXPECT_EQ(t.program.CurrentFileName, Row::kAFailedExportKeepsItsName ? "OLD.TXT" : "") << c.what;
        EXPECT_EQ(t.errors, Row::exportErrors(c.error)) << c.what;
    }
}

TYPED_TEST(AsciiFile, ADirectoryOfThatNameFailsAtItsFirstLine) {
    using Row = TypeParam;
    typename Row::TestProgram t;
    t.keepErrors();
    fs::create_directory(t.file("DIR.TXT"));
    t.program.snapshotConfiguration();
    Row::someChannels(t.program);  // unsaved
    t.program.CurrentFileName = "DIR.TXT";
    t.run([&] { t.program.exportAsciiConfig(); });
    EXPECT_TRUE(fs::is_directory(t.file("DIR.TXT")));
    EXPECT_TRUE(t.program.configurationChanged());
    EXPECT_EQ(t.program.CurrentFileName, Row::kAFailedExportKeepsItsName ? "DIR.TXT" : "");
    EXPECT_EQ(t.errors, (std::vector<int>{platform::error::PathFileAccess, platform::error::BadFileNumber}));
}

}  // namespace
}  // namespace tavo::testing
