/*
 * Checks the ASCII export from both ends. One test writes the typical configuration through the
 * DOS file layer and compares the whole file with a stored fixture; the other alters one option or
 * cell at a time and compares a single line from asciiConfigLines, with no file involved. Both
 * start from fillTypicalConfiguration, so the line positions in the table hold only for that
 * configuration.
 */
#include <gtest/gtest.h>

#include <functional>

#include "gz/gz_ascii_config.h"
#include "gz_test_program.h"

namespace tavo::gz {
namespace {

using testing::TestProgram;

std::string typicalExportFixture() {
    return TestProgram::read(std::filesystem::path(TAVO_GZ_TEST_DATA) / "typical_export.txt");
}

// The frame of an export (its notice, its name, the snapshot) is the series suite's.
TEST(GzAsciiExport, WritesTheTypicalConfigurationByteForByte) {
    TestProgram t;
    testing::fillTypicalConfiguration(t.program);
    t.program.CurrentFileName = "car12.txt";
    t.program.exportAsciiConfig();
    // The name was set in lower case, but the file is looked up as CAR12.TXT, so the export has to
    // upper-case it.
    EXPECT_EQ(t.read(t.file("CAR12.TXT")), typicalExportFixture());
}

TEST(GzAsciiExport, ValueFields) {
    struct Case {
        const char* what;
        std::function<void(GzProgram&)> set;
        // Zero-based index into the exported lines; it shifts if an option line is added or moved
        // ahead of it.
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
        // Guards the index below: a wrong line count ends the test here instead of reading past
        // the vector. The typical configuration adds sixteen lines to the options.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(kAsciiOptionLines + 4 * 4));
        EXPECT_EQ(lines[c.line], c.expected) << c.what;
    }
}

}  // namespace
}  // namespace tavo::gz
