// The binary configuration file in its XT72PC form: the 128 image bytes and both memo lines,
// the save's offer and the errors that end it, and the start-up file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "shell/binary_config_file.h"
#include "shell/error_trap.h"
#include "support/file_steps.h"
#include "support/small_file_system.h"
#include "vkn_image_fixture.h"
#include "vkn_session.h"

namespace tavo::vkn {
namespace {

namespace fs = std::filesystem;
using testing::VknImageFixture;

using support::readFile;
using support::runFileStep;
using support::saveAndLoadInto;

void typicalConfiguration(VknImageFixture& f) {
    f.program.RadioOptions = {.ZL = 3, .TOT = 65, .SCDLY = 2, .BM = "N", .BCL = "Y", .XPRG = "Y", .PPRG = "Y", .RR = 3};
    f.channel(1, 4600000, 4650000, 12, 60, true);
    f.channel(7, 4500125, 0, 144, 0);
    f.channel(20, 5120000, 4034000);
    f.program.MemoFields = {"Fleet North", "D1234"};
}

TEST(VknBinaryFile, SavedFileHoldsTheImageAndBothMemoLinesAndLoadsBack) {
    VknImageFixture f;
    typicalConfiguration(f);
    f.program.CurrentFileName = "fleet.cfg";
    runFileStep(f, shell::saveBinaryConfig);
    const std::string bytes = readFile(f.machine.directory() / "FLEET.CFG");
    ASSERT_EQ(bytes.size(), 128u + 18 + 11 + 5);
    for (int at = 0; at < 128; ++at) ASSERT_EQ(static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(at)]), f.byte(at)) << at;
    EXPECT_EQ(bytes.substr(128), "[MEMO1]Fleet North\r\n[MEMO2]D1234\r\n");
    EXPECT_FALSE(f.program.configurationChanged());
    EXPECT_EQ(f.machine.row(1), std::string(27, ' ') + "Writing     fleet.cfg" + std::string(32, ' '));

    const std::vector<float> grid = f.program.CellGrid;
    const VknRadioOptions options = f.program.RadioOptions;
    VknImageFixture g;
    g.program.CurrentFileName = "FLEET.CFG";
    fs::copy_file(f.machine.directory() / "FLEET.CFG", g.machine.directory() / "FLEET.CFG");
    runFileStep(g, shell::loadBinaryConfig);
    EXPECT_EQ(g.program.CellGrid, grid);
    EXPECT_EQ(g.program.RadioOptions.RR, options.RR);
    EXPECT_EQ(g.program.RadioOptions.ZL, options.ZL);
    EXPECT_EQ(g.program.RadioOptions.TOT, options.TOT);
    EXPECT_EQ(g.program.RadioOptions.SCDLY, options.SCDLY);
    EXPECT_EQ(g.program.RadioOptions.BM, options.BM);
    EXPECT_EQ(g.program.RadioOptions.BCL, options.BCL);
    EXPECT_EQ(g.program.RadioOptions.XPRG, options.XPRG);
    EXPECT_EQ(g.program.RadioOptions.PPRG, options.PPRG);
    EXPECT_EQ(g.program.MemoFields.name, "Fleet North");
    EXPECT_EQ(g.program.MemoFields.serialNumber, "D1234");
    EXPECT_EQ(g.program.CurrentFileName, "FLEET.CFG");
    EXPECT_FALSE(g.program.configurationChanged());
}

// An import takes memo fields of any length: saved, they load back whole, though their lines
// then run past the 200 bytes that the loader reads of a file that fits them.
TEST(VknBinaryFile, LongMemoFieldsLoadBackAsSaved) {
    const shell::MemoFieldsText cases[] = {
        {std::string(120, 'N'), "D1234"},
        {std::string(61, 'N'), "D1234"},  // the Serial #'s tag across byte 200
        {"Fleet North", std::string(120, 'S')},
        {std::string(120, 'N'), std::string(120, 'S')},
    };
    for (const shell::MemoFieldsText& memo : cases) {
        VknImageFixture f;
        typicalConfiguration(f);
        f.program.MemoFields = memo;
        VknImageFixture g;
        saveAndLoadInto(f, g, "LONG.CFG");
        EXPECT_EQ(g.program.MemoFields.name, memo.name) << memo.name.size();
        EXPECT_EQ(g.program.MemoFields.serialNumber, memo.serialNumber) << memo.name.size();
        EXPECT_EQ(g.program.CellGrid, f.program.CellGrid);
    }
}

TEST(VknBinaryFile, AFailingChannelIsSavedOnlyAfterYAtTheOffer) {
    for (const char* answer : {"n", "Y"}) {
        VknImageFixture f;
        f.channel(2, 1900000, 1500000);  // out of range 2, outside the zone
        f.program.CurrentFileName = "A.CFG";
        runFileStep(f, shell::saveBinaryConfig, {answer});
        const bool saved = answer == std::string("Y");
        EXPECT_EQ(fs::exists(f.machine.directory() / "A.CFG"), saved);
        EXPECT_EQ(f.program.configurationChanged(), !saved);
        if (saved) {
            EXPECT_EQ(readFile(f.machine.directory() / "A.CFG").substr(2, 2), "\xFF\xFF");
            EXPECT_EQ(f.cell(column::RxFrequency, 2), 1900000);
            continue;
        }
        const char* offer[] = {
            "",
            "The Current configuration has a problem with either :",
            "   1). The indicated channel is out of the frequency bounds (range).",
            "or 2). the indicated channel has an invalid increment.",
            "      More channels may be out of bound or have an invalid increment",
            "",
            "",
            "Press 'Y' to:",
            "    1). Save ONLY the valid channel(s).",
            "and 2). possibly alter invalid channel(s) information.",
            "",
            "or any other key to return to the Configuration Menu. ?",
        };
        for (int row = 1; row <= 12; ++row) {
            const std::string line = offer[row - 1];
            EXPECT_EQ(f.machine.row(row), line + std::string(80 - line.size(), ' ')) << row;
        }
    }
}

// A name the drive cannot take (64) and another drive (71) end the save at the open: nothing
// is written and no snapshot is taken; only the trap's page of a bad name leaves no file in use.
TEST(VknBinaryFile, ErrorsAtTheOpenEndTheSave) {
    for (const std::string name : {"A?B.CFG", "B:FLEET.CFG"}) {
        VknImageFixture f;
        f.channel(1, 1500000, 0);
        f.program.CurrentFileName = name;
        runFileStep(f, shell::saveBinaryConfig, {platform::key::Enter});
        EXPECT_TRUE(fs::is_empty(f.machine.directory())) << name;
        EXPECT_TRUE(f.program.configurationChanged()) << name;
        EXPECT_EQ(f.program.CurrentFileName, name.starts_with("B:") ? name : "");
    }
}

// A disk that fills up during the save, and one that is write-protected at the open: the
// trap's page, then the program goes on with the old file in place, nothing counted as saved
// and the name still in use.
TEST(VknBinaryFile, AFullOrWriteProtectedDiskKeepsTheOldFile) {
    for (const bool readOnly : {false, true}) {
        tavo::testing::SmallFileSystem disk("16k");
        if (!disk.mounted()) GTEST_SKIP() << "no small file system can be mounted here";
        std::ofstream(disk.path() / "OLD.CFG") << "old";
        if (readOnly) {
            ASSERT_TRUE(disk.makeReadOnly());
        } else {
            std::ofstream filler(disk.path() / "FILLER", std::ios::binary);
            for (int i = 0; i < 64 && filler; ++i) filler << std::string(1024, 'f');
        }
        platform::TestMachineOptions options;
        options.directory = disk.path();
        VknImageFixture f(std::move(options));
        f.channel(1, 1500000, 0);
        f.program.CurrentFileName = "OLD.CFG";
        f.machine.keys().then([&] {
            EXPECT_EQ(f.machine.row(1).substr(0, 15), readOnly ? "  Disk write pr" : "  Disk full. Al");
        });
        runFileStep(f, shell::saveBinaryConfig, {" "});
        EXPECT_EQ(f.program.LastErrorNumber, readOnly ? 70 : 61);
        EXPECT_EQ(readFile(disk.path() / "OLD.CFG"), "old");
        EXPECT_EQ(f.program.CurrentFileName, "OLD.CFG");
        EXPECT_TRUE(f.program.configurationChanged());
    }
}

TEST(VknBinaryFile, TheStartUpFileIsLoadedBehindTheWelcomePage) {
    VknImageFixture saved;
    typicalConfiguration(saved);
    saved.program.CurrentFileName = "XT72PC.CFG";
    runFileStep(saved, shell::saveBinaryConfig);

    platform::TestMachineOptions options;
    options.directory = saved.machine.directory();
    testing::VknSession s(std::move(options));
    s.check([&] {
        EXPECT_EQ(s.at(1, 57, 17), "XT72PC.CFG in use");
        EXPECT_EQ(s.at(5, 1, 46), " 01    L    460.0000    012    465.0000    060");
        EXPECT_EQ(s.at(2, 1, 17), "Name: Fleet North");
        EXPECT_EQ(s.p.RadioOptions.RR, 3);
        EXPECT_FALSE(s.p.configurationChanged());
    });
    s.run();
}

}  // namespace
}  // namespace tavo::vkn
