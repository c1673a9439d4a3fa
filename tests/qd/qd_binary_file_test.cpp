#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "qd/qd_image_layout.h"
#include "qd_image_fixture.h"
#include "qd/qd_test_program.h"
#include "shell/binary_config_file.h"
#include "shell/error_trap.h"
#include "support/file_steps.h"

namespace tavo::qd {
namespace {

namespace fs = std::filesystem;

using support::readFile;
using support::runFileStep;
using support::writeFile;

void typicalConfiguration(QdImageFixture& f) {
    f.program.RadioOptions.RR = 1;
    f.program.RadioOptions.TOT = 120;
    f.program.RadioOptions.OHS = "Y";
    f.program.RadioOptions.ZL = 2;
    f.rx(1) = 1'465'200;
    f.tx(1) = 1'465'200;
    f.rx(2) = 1'520'050;
    f.tx(2) = 1'570'000;
    f.cell(column::RxTone, 1) = 12;
    f.cell(column::TxTone, 2) = 60;
    f.cell(column::LowPower, 2) = 1;
    f.cell(column::BusyLockout, 1) = 1;
    f.program.AlphaTag[1] = "BASE 1  ";
    f.program.DtmfDigits[2] = "12*#";
    f.program.MemoFields.name = "Fleet \"North\"";
    f.program.MemoFields.serialNumber = "D1234";
}

// How the image and both memo lines are saved and loaded back is the series suite's; here
// what the QD image and Name make of them.
TEST(QdBinaryFile, TheSavedImageHoldsTheChannelWordsAndNoCapacityMark) {
    QdImageFixture f;
    typicalConfiguration(f);
    f.program.CurrentFileName = "fleet.cfg";
    runFileStep(f, shell::saveBinaryConfig);
    const std::string bytes = readFile(f.machine.directory() / "FLEET.CFG");
    EXPECT_EQ(bytes.substr(512, 4), "\x8A\xEE\x6A\x14");
    EXPECT_EQ(bytes.substr(2038, 2), std::string(2, '\0'));
}

// A double quote in the Name cuts it after the last one; the Serial # comes from the image.
TEST(QdBinaryFile, ANameWithQuotesLoadsBackCut) {
    QdImageFixture f;
    typicalConfiguration(f);
    f.program.CurrentFileName = "A.CFG";
    runFileStep(f, shell::saveBinaryConfig);
    QdImageFixture g;
    g.program.CurrentFileName = "A.CFG";
    fs::copy_file(f.machine.directory() / "A.CFG", g.machine.directory() / "A.CFG");
    runFileStep(g, shell::loadBinaryConfig);
    EXPECT_EQ(g.program.MemoFields.name, "North");
    EXPECT_EQ(g.program.MemoFields.serialNumber, "D1234");
    EXPECT_FALSE(g.program.configurationChanged());
}

TEST(QdBinaryFile, ShortLongAndUnterminatedFiles) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string name;
    };
    std::string image(kImageSize, '\0');
    image[250] = 3;
    const Case cases[] = {
        {"short: the missing bytes are 0", image.substr(0, 300), " "},
        {"the memo behind the bytes read is not seen", image + std::string(200, 'x') + "[MEMO1]Far\r\n", " "},
        {"a tag with no CR ends at the last byte read", image + "[MEMO1]No end", "No end"},
        {"a Name longer than the bytes read is read on to its line end",
         image + "[MEMO1]" + std::string(200, 'N') + "\r\n[MEMO2]S9\r\n", std::string(200, 'N')},
        {"and no further than an import's text behind the image",
         image + "[MEMO1]" + std::string(20000, 'N'), std::string(15000 - 7, 'N')},
        {"an empty Name loads as a blank", image + "[MEMO1]\r\n[MEMO2]S9\r\n", " "},
        {"trailing quotes and commas go", image + "[MEMO1]Depot,\",\r\n", "Depot"},
    };
    for (const Case& c : cases) {
        QdImageFixture f;
        std::fill(f.program.RadioImage.begin(), f.program.RadioImage.end(), 0x77);
        writeFile(f.machine.directory() / "IN.CFG", c.bytes);
        f.program.CurrentFileName = "IN.CFG";
        runFileStep(f, shell::loadBinaryConfig);
        // Told by length first: some Names here are thousands of characters long.
        ASSERT_EQ(f.program.MemoFields.name.size(), c.name.size()) << c.what;
        EXPECT_TRUE(f.program.MemoFields.name == c.name) << c.what;
        EXPECT_EQ(f.program.RadioOptions.RR, c.bytes.size() > 250 ? 3 : 0) << c.what;
        EXPECT_EQ(f.byte(1000), 0) << c.what;
        EXPECT_EQ(f.bytes(2038, 2), (std::vector<int>{0, 0})) << c.what;
    }
}

// The file is written here byte by byte from the layout, not by the packer.
TEST(QdBinaryFile, AFileOfAnIndependentEncoderLoadsAndShows) {
    std::string image(kImageSize, '\0');
    auto put = [&image](int at, std::initializer_list<int> bytes) {
        for (int b : bytes) image[static_cast<std::size_t>(at++)] = static_cast<char>(b);
    };
    for (int at = 512; at < 1304; ++at) image[static_cast<std::size_t>(at)] = '\xFF';
    for (int at = 1320; at < 1914; ++at) image[static_cast<std::size_t>(at)] = '\xFF';
    for (int at = 256; at < 454; ++at) image[static_cast<std::size_t>(at)] = '\xFF';
    put(250, {0x41});                            // range 1, scan delay 1 s
    put(251, {0x00 | 0x20});                     // KBEEP N, TOT 15 s
    put(232, {0x08});                            // MESSAGE "N"
    put(233, {3});                               // ZL channel 3
    put(512, {0x8A, 0xEE, 0x6A, 0x14, 0x8A, 0xEE, 0x72, 0x70});  // channel 1: 146.5200 / 146.5200
    put(1914, {8});                              // receive tone code 8: 88.5 Hz
    put(16, {60});                               // transmit tone code 60
    put(1320, {0x8A, 0x4B, 0xA6, 0xA6, 0x66, 0xA6});  // "AB      "
    put(256, {0x12, 0xAB});                      // "12*#"
    put(2038, {0xAA, 0x01});                     // a mark the loader drops
    QdImageFixture f;
    writeFile(f.machine.directory() / "OTHER.CFG", image + "[MEMO1]Depot 4\r\n[MEMO2]ignored\r\n");
    f.program.CurrentFileName = "OTHER.CFG";
    f.machine.run([&](platform::Machine&) {
        shell::installErrorTrap(f.program);
        shell::loadBinaryConfig(f.program);
        f.program.drawMainScreen();
    });
    EXPECT_EQ(f.rx(1), 1'465'200);
    EXPECT_EQ(f.tx(1), 1'465'200);
    EXPECT_EQ(f.cell(column::RxTone, 1), 8);
    EXPECT_EQ(f.cell(column::TxTone, 1), 60);
    EXPECT_EQ(f.program.AlphaTag[1], "AB      ");
    EXPECT_EQ(f.program.DtmfDigits[1], "12*#");
    EXPECT_EQ(f.program.RadioOptions.SCDLY, 1.0f);
    EXPECT_EQ(f.program.RadioOptions.TOT, 15);
    EXPECT_EQ(f.program.RadioOptions.KBEEP, "N");
    EXPECT_EQ(f.program.RadioOptions.MESSAGE, "N");
    EXPECT_EQ(f.program.RadioOptions.ZL, 3);
    EXPECT_EQ(f.program.MemoFields.name, "Depot 4");
    EXPECT_EQ(f.byte(2038), 0);
    const std::string row = f.machine.row(5);
    EXPECT_EQ(row.substr(0, 49), "01-AB      -146.5200 008 146.5200 060   H  N 12*#") << f.machine.screenText();
    EXPECT_NE(row.find("Scan Delay     (SEC) =1.0"), std::string::npos);
    EXPECT_NE(f.machine.row(3).find("Zendral Chan         =  3"), std::string::npos);
    EXPECT_NE(f.machine.row(2).find("Depot 4"), std::string::npos);
}

TEST(QdBinaryFile, AMissingFileChangesNothing) {
    QdImageFixture f;
    f.program.StartupDone = 1;
    f.rx(4) = 1'465'200;
    f.program.CurrentFileName = "GONE.CFG";
    f.machine.keys().type("x");
    runFileStep(f, shell::loadBinaryConfig);
    EXPECT_EQ(f.program.LastErrorNumber, 53);
    EXPECT_EQ(f.program.CurrentFileName, "");
    EXPECT_EQ(f.rx(4), 1'465'200);
}

// The first row of every page that waits for a key, as the save goes on.
std::vector<std::string> pagesOfStep(platform::TestMachine& machine, QdProgram& program, void (*step)(shell::Shell&),
                                     int pages) {
    std::vector<std::string> firstRows;
    for (int i = 0; i < pages; ++i) {
        // A second apart, so each check sees the page that waits at that moment.
        machine.keys().then([&] { firstRows.push_back(machine.row(1)); }, platform::kSecond);
        machine.keys().type("x");
    }
    machine.run([&](platform::Machine&) {
        shell::installErrorTrap(program);
        step(program);
    });
    return firstRows;
}

// A target that cannot be opened gives its page at the open; the save then writes to a file
// that is not open, which gives "The filename is invalid." and leaves no file in use. The old
// file stays as it was, whoever runs the program: a file without write permission counts as
// read-only also for root.
TEST(QdSaveRefusedAtTheOpen, ShowsWhyThenTheInvalidNameAndKeepsTheFile) {
    struct Case {
        const char* name;
        std::string pageStart;
    };
    const Case cases[] = {
        {"LOCKED.CFG", "  Disk write protect. You tried to write to a disk that was protected."},
        {"SUB", "  The path was not found. DOS was unable to find the path specified, or a Path"},
        {"NOWHERE\\X.CFG", "  The path was not found. DOS was unable to find the path specified, or a Path"},
    };
    for (const Case& c : cases) {
        QdImageFixture f;
        f.program.ChecksOff = -1;
        const fs::path dir = f.machine.directory();
        writeFile(dir / "LOCKED.CFG", "old");
        fs::permissions(dir / "LOCKED.CFG", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        fs::create_directory(dir / "SUB");
        f.program.CurrentFileName = c.name;
        const auto pages = pagesOfStep(f.machine, f.program, shell::saveBinaryConfig, 2);
        ASSERT_EQ(pages.size(), 2u) << c.name;
        EXPECT_EQ(pages[0].rfind(c.pageStart, 0), 0u) << pages[0];
        EXPECT_EQ(pages[1].rfind("The filename is invalid.", 0), 0u) << pages[1];
        EXPECT_EQ(f.program.LastErrorNumber, 52) << c.name;
        EXPECT_EQ(f.program.CurrentFileName, "") << c.name;
        EXPECT_TRUE(f.program.configurationChanged()) << c.name;
        EXPECT_EQ(readFile(dir / "LOCKED.CFG"), "old");
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_TRUE(entry.path().filename() == "LOCKED.CFG" || entry.path().filename() == "SUB") << entry.path();
    }
}

// A name that cannot be opened loads nothing and leaves no file in use.
TEST(QdLoadRefusedAtTheOpen, KeepsTheConfigurationAndNoFileInUse) {
    for (const char* name : {"SUB", "NOWHERE\\X.CFG"}) {
        QdImageFixture f;
        f.program.StartupDone = 1;
        fs::create_directory(f.machine.directory() / "SUB");
        f.rx(4) = 1'465'200;
        f.program.snapshotConfiguration();
        f.program.CurrentFileName = name;
        f.machine.keys().type("x");
        runFileStep(f, shell::loadBinaryConfig);
        EXPECT_NE(f.program.LastErrorNumber, 0) << name;
        EXPECT_EQ(f.program.CurrentFileName, "") << name;
        EXPECT_EQ(f.rx(4), 1'465'200) << name;
    }
}

}  // namespace
}  // namespace tavo::qd
