// The binary configuration file of every series: the image and both memo lines, saved and
// loaded back; memo fields of any length; the offer that a failing channel brings; the guard
// before a load; the saves that a disk refuses; and the start-up file behind the welcome page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "memo_lines.h"
#include "series_rows.h"
#include "shell/binary_config_file.h"
#include "shell/error_trap.h"
#include "support/file_steps.h"
#include "support/screen_rows.h"
#include "support/small_file_system.h"

namespace tavo::testing {
namespace {

namespace fs = std::filesystem;
using support::readFile;
using support::runFileStep;
using support::saveAndLoadInto;
using support::writeFile;

template <class Row>
class BinaryFile : public ::testing::Test {};

TYPED_TEST_SUITE(BinaryFile, EverySeries::Types);

TYPED_TEST(BinaryFile, ASavedFileHoldsTheImageAndBothMemoLinesAndLoadsBack) {
    using Row = TypeParam;
    typename Row::TestProgram f;
    Row::typicalConfiguration(f.program);
    const shell::MemoFieldsText typed = f.program.MemoFields;
    f.program.DevicePresence = "T";
    f.program.CurrentFileName = "fleet.cfg";
    runFileStep(f, shell::saveBinaryConfig);
    const std::string bytes = readFile(f.file("FLEET.CFG"));
    const std::string memo = memoLines<Row>(typed);
    ASSERT_EQ(bytes.size(), Row::kImageSize + memo.size());
    for (std::size_t at = 0; at < Row::kImageSize; ++at)
        ASSERT_EQ(static_cast<std::uint8_t>(bytes[at]), f.program.RadioImage[at]) << at;
    EXPECT_EQ(bytes.substr(Row::kImageSize), memo);
    EXPECT_FALSE(f.program.configurationChanged());
    EXPECT_EQ(f.program.CurrentFileName, "fleet.cfg");
    EXPECT_EQ(f.program.DevicePresence, "");
    EXPECT_EQ(f.machine.row(Row::kSaveNoticeRow), Row::saveNotice("fleet.cfg"));

    typename Row::TestProgram g;
    g.program.RadioOptions.RR = 2;
    g.program.snapshotConfiguration();
    fs::copy_file(f.file("FLEET.CFG"), g.file("FLEET.CFG"));
    g.program.CurrentFileName = "FLEET.CFG";
    runFileStep(g, shell::loadBinaryConfig);
    EXPECT_EQ(g.program.CellGrid, f.program.CellGrid);
    EXPECT_EQ(Row::channelTexts(g.program), Row::channelTexts(f.program));
    EXPECT_EQ(Row::optionValues(g.program.RadioOptions), Row::optionValues(f.program.RadioOptions));
    EXPECT_EQ(g.program.MemoFields.name, typed.name);
    EXPECT_EQ(g.program.MemoFields.serialNumber, typed.serialNumber);
    EXPECT_EQ(g.program.CurrentFileName, "FLEET.CFG");
    EXPECT_FALSE(g.program.configurationChanged());
    for (std::size_t at = 0; at < Row::kImageSize; ++at) ASSERT_EQ(g.program.RadioImage[at], f.program.RadioImage[at]) << at;
}

// An import takes memo fields of any length: saved, they load back whole, though their lines
// then run past the bytes that the loader reads of a file that fits them. Where the Serial #
// comes back from the image, it keeps only what the image holds of it.
TYPED_TEST(BinaryFile, LongMemoFieldsLoadBackAsSaved) {
    using Row = TypeParam;
    const std::string serial = "D1234";
    const shell::MemoFieldsText cases[] = {
        {std::string(120, 'N'), serial},
        {std::string(61, 'N'), serial},  // the Serial #'s tag across byte 200 behind a 128-byte image
        {"Fleet North", std::string(120, 'S')},
        {std::string(120, 'N'), std::string(120, 'S')},
    };
    for (const shell::MemoFieldsText& memo : cases) {
        if (memo.serialNumber != serial && !Row::kTheSerialIsReadFromTheFile) continue;
        typename Row::TestProgram f;
        Row::typicalConfiguration(f.program);
        f.program.MemoFields = memo;
        typename Row::TestProgram g;
        g.program.snapshotConfiguration();
        saveAndLoadInto(f, g, "LONG.CFG");
        EXPECT_EQ(g.program.MemoFields.name, memo.name) << memo.name.size();
        EXPECT_EQ(g.program.MemoFields.serialNumber, memo.serialNumber) << memo.name.size();
        EXPECT_EQ(g.program.CellGrid, f.program.CellGrid);
        EXPECT_FALSE(g.program.configurationChanged());
    }
}

// The offer, and the file's notice after it as the series places them; only Y saves, with
// the failing channel written as the packer makes it and kept in the grid.
TYPED_TEST(BinaryFile, AFailingChannelIsSavedOnlyAfterYAtTheOffer) {
    using Row = TypeParam;
    for (const char* answer : {"n", "Y"}) {
        SCOPED_TRACE(answer);
        typename Row::TestProgram f;
        const float frequency = Row::failChannelTwo(f.program);
        f.program.CurrentFileName = "A.CFG";
        f.machine.keys().then([&] { expectPage(f.machine, Row::saveOfferPage(), Row::kSaveOfferRow); });
        EXPECT_TRUE(runFileStep(f, shell::saveBinaryConfig, {answer}));
        EXPECT_TRUE(f.machine.keys().finished());
        const bool saved = answer == std::string("Y");
        const auto [noticeRow, notice] = Row::noticeAfterTheOffer(saved);
        EXPECT_EQ(f.machine.row(noticeRow), notice);
        EXPECT_EQ(fs::exists(f.file("A.CFG")), saved);
        EXPECT_EQ(f.program.configurationChanged(), !saved);
        EXPECT_EQ(gridCell(f.program, Row::kReceiveColumn, 2), frequency);
        if (saved) {
            const auto [offset, written] = Row::failedChannelTwoInTheFile();
            EXPECT_EQ(readFile(f.file("A.CFG")).substr(offset, written.size()), written);
        }
    }
}

// Esc at the guard leaves the configuration as it was, and the presence where the guard asks
// before the screen is cleared.
TYPED_TEST(BinaryFile, EscAtTheGuardLoadsNothing) {
    using Row = TypeParam;
    typename Row::TestProgram f;
    f.program.snapshotConfiguration();
    writeFile(f.file("B.CFG"), std::string(Row::kImageSize, '\0') + "[MEMO1]Other\r\n");
    gridCell(f.program, Row::kReceiveColumn, 1) = 1500000;  // unsaved
    f.program.DevicePresence = "T";
    f.program.CurrentFileName = "B.CFG";
    f.machine.keys().then([&] {
        const std::string question = Row::kGuardQuestion;
        EXPECT_EQ(f.machine.row(Row::kGuardQuestionRow).substr(0, question.size()), question);
    });
    EXPECT_TRUE(runFileStep(f, shell::loadBinaryConfig, {platform::key::Esc}));
    EXPECT_TRUE(f.machine.keys().finished());
    EXPECT_EQ(gridCell(f.program, Row::kReceiveColumn, 1), 1500000);
    EXPECT_EQ(f.program.DevicePresence, Row::kTheLoadAsksFirst ? "T" : "");
    EXPECT_EQ(f.program.MemoFields.name, "");
}

// A save that cannot finish leaves the old file and nothing beside it, takes no snapshot and
// goes on after the trap's pages, its name in use or not as the series says.
TYPED_TEST(BinaryFile, AFullOrWriteProtectedDiskKeepsTheOldFile) {
    using Row = TypeParam;
    for (const bool writeProtected : {false, true}) {
        SCOPED_TRACE(writeProtected ? "write-protected" : "full");
        SmallFileSystem disk{"16k"};
        if (!disk.mounted()) GTEST_SKIP() << "no small file system can be mounted here";
        writeFile(disk.path() / "OLD.CFG", "the previous configuration");
        if (writeProtected) {
            ASSERT_TRUE(disk.makeReadOnly());
        } else {
            std::ofstream filler(disk.path() / "FILLER", std::ios::binary);
            for (int i = 0; i < 64 && filler; ++i) filler << std::string(1024, 'f');
        }
        platform::TestMachineOptions options;
        options.directory = disk.path();
        typename Row::TestProgram t(std::move(options));
        t.program.snapshotConfiguration();
        gridCell(t.program, Row::kReceiveColumn, 1) = 1500000;
        t.program.CurrentFileName = "OLD.CFG";
        const FailedSave expected = Row::failedSave(writeProtected);
        std::vector<std::string> pages;
        for (std::size_t i = 0; i < expected.pages.size(); ++i) {
            t.machine.keys().then([&] { pages.push_back(t.machine.row(1)); }, platform::kSecond);
            t.machine.keys().type("x");
        }
        EXPECT_TRUE(t.machine.run([&](platform::Machine&) {
            shell::installErrorTrap(t.program);
            shell::saveBinaryConfig(t.program);
        }));
        ASSERT_EQ(pages.size(), expected.pages.size());
        for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(pages[i].rfind(expected.pages[i], 0), 0u) << pages[i];
        EXPECT_EQ(t.program.LastErrorNumber, expected.lastError);
        EXPECT_EQ(readFile(disk.path() / "OLD.CFG"), "the previous configuration");
        EXPECT_EQ(t.program.CurrentFileName, expected.nameKept ? "OLD.CFG" : "");
        EXPECT_TRUE(t.program.configurationChanged());
        for (const auto& entry : fs::directory_iterator(disk.path()))
            EXPECT_TRUE(entry.path().filename() == "OLD.CFG" || entry.path().filename() == "FILLER") << entry.path();
    }
}

TYPED_TEST(BinaryFile, TheStartUpFileIsLoadedBehindTheWelcomePage) {
    using Row = TypeParam;
    typename Row::TestProgram saved;
    Row::typicalConfiguration(saved.program);
    saved.program.CurrentFileName = Row::kStartupFile;
    runFileStep(saved, shell::saveBinaryConfig);

    platform::TestMachineOptions options;
    options.directory = saved.machine.directory();
    ProgramSession<typename Row::Program> s(std::move(options));
    s.check([&] {
        for (const auto& [field, text] : Row::startupScreen())
            EXPECT_EQ(fieldText(s, field), text) << field.row;
        EXPECT_EQ(Row::optionValues(s.p.RadioOptions), Row::optionValues(saved.program.RadioOptions));
        EXPECT_EQ(s.p.CurrentFileName, Row::kStartupFile);
        EXPECT_FALSE(s.p.configurationChanged());
    });
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

}  // namespace
}  // namespace tavo::testing
