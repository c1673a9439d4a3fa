// The binary configuration file in its GZNPC form: the 128 image bytes and both memo lines,
// the guard before the screen is cleared, the offer behind a cleared screen with the notice
// written behind its prompt, failed saves, and the start-up file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gz/gz_ascii_config.h"
#include "gz_image_fixture.h"
#include "gz_session.h"
#include "shell/binary_config_file.h"
#include "support/file_steps.h"
#include "support/small_file_system.h"

namespace tavo::gz {
namespace {

namespace fs = std::filesystem;
using testing::GzImageFixture;

using support::readFile;
using support::runFileStep;
using support::writeFile;

void typicalConfiguration(GzImageFixture& f) {
    f.program.RadioOptions = {.EXT = 0.4f, .OHS = "Y", .RR = 1, .PIR = 2, .TOT = 60, .SCDLY = 2.0f,
                              .BM = "N", .CHN1 = "Y", .OFPR = "N", .XTIME = 300};
    f.channel(1, 1484625, 1484625, 12, 0);
    f.channel(2, 1500000, 1550000, 1, 50);
    f.channel(16, 1739950, 1340000, 0, 7);
    f.program.MemoFields = {"Depot West", "G77"};
}

TEST(GzBinaryFile, SavedFileHoldsTheImageAndBothMemoLinesAndLoadsBack) {
    GzImageFixture f;
    typicalConfiguration(f);
    f.program.DevicePresence = "T";
    f.program.CurrentFileName = "depot.cfg";
    runFileStep(f, shell::saveBinaryConfig);
    const std::string bytes = readFile(f.machine.directory() / "DEPOT.CFG");
    ASSERT_EQ(bytes.size(), 128u + 18 + 10 + 3);
    for (int at = 0; at < 128; ++at) ASSERT_EQ(static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(at)]), f.byte(at)) << at;
    EXPECT_EQ(bytes.substr(128), "[MEMO1]Depot West\r\n[MEMO2]G77\r\n");
    EXPECT_FALSE(f.program.configurationChanged());
    EXPECT_EQ(f.program.DevicePresence, "");
    // The notice goes where the pack's dots left the cursor.
    EXPECT_EQ(f.machine.row(3), std::string(16, '.') + std::string(27, ' ') + "Writing     depot.cfg" + std::string(16, ' '));

    GzImageFixture g;
    g.program.CurrentFileName = "DEPOT.CFG";
    g.program.RadioOptions.RR = 2;
    g.program.snapshotConfiguration();
    fs::copy_file(f.machine.directory() / "DEPOT.CFG", g.machine.directory() / "DEPOT.CFG");
    runFileStep(g, shell::loadBinaryConfig);
    EXPECT_EQ(g.program.CellGrid, f.program.CellGrid);
    const GzRadioOptions& a = f.program.RadioOptions;
    const GzRadioOptions& b = g.program.RadioOptions;
    EXPECT_EQ(b.EXT, 0.4f);
    EXPECT_EQ(std::tie(b.OHS, b.RR, b.PIR, b.TOT, b.SCDLY, b.BM, b.CHN1, b.OFPR, b.XTIME),
              std::tie(a.OHS, a.RR, a.PIR, a.TOT, a.SCDLY, a.BM, a.CHN1, a.OFPR, a.XTIME));
    EXPECT_EQ(g.program.MemoFields.name, "Depot West");
    EXPECT_EQ(g.program.MemoFields.serialNumber, "G77");
    EXPECT_EQ(g.program.CurrentFileName, "DEPOT.CFG");
    EXPECT_FALSE(g.program.configurationChanged());
    for (int at = 0; at < 128; ++at) ASSERT_EQ(g.byte(at), f.byte(at)) << at;
}

// An imported Name of 120 characters pushes the Serial #'s line past the 200 bytes that the
// loader reads of a file that fits them; saved, both load back as they were.
TEST(GzBinaryFile, AnImportedLongNameLoadsBackAsSaved) {
    const std::string name = "Depot West " + std::string(109, 'w');
    GzImageFixture f;
    readAsciiConfig(f.program, shell::TaggedText("[MEMO1] \"" + name + "\"\r\n[MEMO2] \"G77\"\r\n"));
    ASSERT_EQ(f.program.MemoFields.name, name);
    GzImageFixture g;
    support::saveAndLoadInto(f, g, "LONG.CFG");
    EXPECT_EQ(g.program.MemoFields.name, name);
    EXPECT_EQ(g.program.MemoFields.serialNumber, "G77");
    EXPECT_FALSE(g.program.configurationChanged());
}

TEST(GzBinaryFile, AFailingChannelIsSavedOnlyAfterYAtTheOffer) {
    for (const char* answer : {"n", "y"}) {
        SCOPED_TRACE(answer);
        GzImageFixture f;
        f.channel(2, 1500020, 1500000);  // off its step, outside the zone
        f.program.CurrentFileName = "A.CFG";
        runFileStep(f, shell::saveBinaryConfig, {answer});
        const bool saved = answer == std::string("y");
        EXPECT_EQ(fs::exists(f.machine.directory() / "A.CFG"), saved);
        EXPECT_EQ(f.program.configurationChanged(), !saved);
        const char* offer[] = {
            "",
            "The Current configuration has a problem with either :",
            "   1). A channel(s) out of the frequency bounds (range).",
            "or 2). a channel(s) has an invalid increment.",
            "",
            "Press 'Y' to:",
            "    1). Save ONLY the valid channel(s).",
            "and 2). possibly alter invalid channel(s) information.",
            "",
            "or any other key to return to the Configuration Menu. ?",
        };
        for (int row = 1; row <= 10; ++row) {
            const std::string line = offer[row - 1];
            EXPECT_EQ(f.machine.row(row), line + std::string(80 - line.size(), ' ')) << row;
        }
        // Behind the prompt, running on to the next line.
        const std::string notice = saved ? "  Writing     A.CFG" : "";
        EXPECT_EQ(f.machine.row(11), notice + std::string(80 - notice.size(), ' '));
        if (saved) {
            EXPECT_EQ(readFile(f.machine.directory() / "A.CFG").substr(12, 4), std::string("\0\0\x14\xAC", 4));
            EXPECT_EQ(f.cell(column::RxFrequency, 2), 1500020);
        }
    }
}

// The guard asks before anything is cleared: Esc leaves the screen, the presence and the
// configuration as they were.
TEST(GzBinaryFile, EscAtTheGuardLoadsNothing) {
    GzImageFixture f;
    writeFile(f.machine.directory() / "B.CFG", std::string(128, '\0') + "[MEMO1]Other\r\n");
    f.channel(1, 1500000, 0);
    f.program.DevicePresence = "T";
    f.program.CurrentFileName = "B.CFG";
    runFileStep(f, shell::loadBinaryConfig, {platform::key::Esc});
    EXPECT_EQ(f.cell(column::RxFrequency, 1), 1500000);
    EXPECT_EQ(f.program.DevicePresence, "T");
    EXPECT_EQ(f.program.MemoFields.name, "");
    EXPECT_EQ(f.machine.row(17).substr(0, 20), "(Q, Enter, or Esc) ?");
}

// A save that cannot finish leaves the old file, takes no snapshot, keeps the file in use
// and goes on after its pages: the save tests nothing at its open, so a disk that refuses the
// file shows its page and then that of the first write, which finds no file open.
struct FailedSave {
    const char* name;
    std::vector<const char*> pages;
    bool fillTheDisk;
};

void PrintTo(const FailedSave& c, std::ostream* os) { *os << c.name; }

class GzFailedSave : public ::testing::TestWithParam<FailedSave> {};

TEST_P(GzFailedSave, KeepsTheOldFile) {
    tavo::testing::SmallFileSystem disk{"16k"};
    if (!disk.mounted()) GTEST_SKIP() << "no small file system can be mounted here";
    writeFile(disk.path() / "OLD.CFG", "the previous configuration");
    if (GetParam().fillTheDisk) {
        std::ofstream filler(disk.path() / "FILLER", std::ios::binary);
        for (int i = 0; i < 64 && filler; ++i) filler << std::string(1024, 'f');
    } else {
        ASSERT_TRUE(disk.makeReadOnly());
    }
    platform::TestMachineOptions options;
    options.directory = disk.path();
    platform::TestMachine machine(std::move(options));
    GzProgram program(machine);
    program.snapshotConfiguration();
    program.CellGrid[1] = 1500000;
    program.CurrentFileName = "OLD.CFG";
    std::vector<std::string> pages;
    for (std::size_t i = 0; i < GetParam().pages.size(); ++i) {
        machine.keys().then([&] { pages.push_back(machine.row(1)); }, 100 * platform::kMillisecond);
        machine.keys().type("x");
    }
    EXPECT_TRUE(machine.run([&](platform::Machine&) {
        shell::installErrorTrap(program);
        shell::saveBinaryConfig(program);
    }));
    ASSERT_EQ(pages.size(), GetParam().pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(pages[i].rfind(GetParam().pages[i], 0), 0u) << pages[i];
    EXPECT_EQ(readFile(disk.path() / "OLD.CFG"), "the previous configuration");
    EXPECT_EQ(program.CurrentFileName, "OLD.CFG");
    EXPECT_TRUE(program.configurationChanged());
}

INSTANTIATE_TEST_SUITE_P(Saves, GzFailedSave,
                         ::testing::Values(FailedSave{"DiskFull", {"  Disk full."}, true},
                                           FailedSave{"WriteProtected", {"  Disk write protect.", "The filename is invalid."}, false}),
                         [](const ::testing::TestParamInfo<FailedSave>& param) { return std::string(param.param.name); });

TEST(GzBinaryFile, TheStartUpFileIsLoadedBehindTheWelcomePage) {
    GzImageFixture saved;
    typicalConfiguration(saved);
    saved.program.CurrentFileName = "GZNPC.CFG";
    runFileStep(saved, shell::saveBinaryConfig);

    platform::TestMachineOptions options;
    options.directory = saved.machine.directory();
    testing::GzSession s(std::move(options));
    s.check([&] {
        EXPECT_EQ(s.at(1, 59, 17), "GZNPC.CFG  in use");
        EXPECT_EQ(s.at(7, 1, 44), " 01       148.4625    12    148.4625    00  ");
        EXPECT_EQ(s.at(2, 1, 16), "Name: Depot West");
        EXPECT_EQ(s.p.RadioOptions.PIR, 2);
        EXPECT_FALSE(s.p.configurationChanged());
    });
    s.run();
}

}  // namespace
}  // namespace tavo::gz
