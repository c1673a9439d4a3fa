/*
 * Checks the text export at two levels. One test sends a filled configuration through the whole
 * export and compares the file with a stored fixture; the other changes one value at a time and
 * compares a single line taken straight from asciiConfigLines. Every case starts from its own
 * program, so no setting carries over.
 */
#include <gtest/gtest.h>

#include <functional>

#include "vkn/vkn_ascii_config.h"
#include "vkn/vkn_test_program.h"

namespace tavo::vkn {
namespace {

using testing::TestProgram;

// Read in binary, so line endings count in the comparison too.
std::string richExportFixture() { return TestProgram::read(std::filesystem::path(TAVO_VKN_TEST_DATA) / "rich_export.txt"); }

// The frame of an export (its notice, its name, the snapshot) is the series suite's.
TEST(VknAsciiExport, WritesTheRichConfigurationByteForByte) {
    TestProgram t;
    testing::fillRichConfiguration(t.program);
    // Typed in lower case, yet the file is looked up as RICH.TXT, so the export must upper-case
    // the name.
    t.program.CurrentFileName = "rich.txt";
    t.program.exportAsciiConfig();
    EXPECT_EQ(t.read(t.file("RICH.TXT")), richExportFixture());
}

TEST(VknAsciiExport, ValueFieldsAndEmptyChannels) {
    struct Case {
        const char* what;
        std::function<void(VknProgram&)> set;
        std::size_t line;
        std::string expected;
    };
    // Numbers fill two digits: 65 fits, while 100 is printed whole behind a percent sign,
    // lengthening the line by two.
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
        // Stops the test before a short result could be indexed out of range.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(kAsciiConfigLines));
        EXPECT_EQ(lines[c.line], c.expected) << c.what;
    }
}

}  // namespace
}  // namespace tavo::vkn
