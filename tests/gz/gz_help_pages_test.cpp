/*
 * Builds the help pages from a program whose built-in tables are filled and compares chosen lines,
 * above all those of the tone table on the fifth page, word for word with the expected text.
 */
#include "gz/gz_help_pages.h"

#include <gtest/gtest.h>

#include "platform/test_machine.h"

namespace tavo::gz {
namespace {

// The machine and the program end with the call, so the returned pages must not point into them.
std::vector<shell::HelpPage> builtPages() {
    platform::TestMachine m;
    GzProgram p(m);
    p.fillBuiltInTables();
    return helpPages(p);
}

// How the pages fit and turn is the series suite's.
TEST(GzHelpPages, TheirTextsAndTheToneTableOfTheLast) {
    const auto pages = builtPages();
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_EQ(pages[0][0].text, "                                Help Hints");
    EXPECT_EQ(pages[0][3].text, "              Note: When Insert is pressed, Channel 16 is lost.");
    EXPECT_EQ(pages[0][10].text, "To power-up on COM2: instead of COM1: type  'GZNPC /2'.");
    EXPECT_EQ(pages[1][6].text, " Radio Range");
    EXPECT_EQ(pages[1][7].text, "  #1 is 150.000 MHz to 162.000 MHz; Channel steps =  5.0 kHz and 6.25 kHz.");
    const shell::HelpPage& tones = pages[4];
    EXPECT_EQ(tones[0].text, "                                   C T C S S");
    EXPECT_EQ(tones[1].text, "                         00 = No Tone = Carrier Squelch");
    EXPECT_EQ(tones[3].text, "     GZ    Tone");
    EXPECT_EQ(tones[4].text, "     Code  (Hz)");
    EXPECT_EQ(tones[5].text, "     01 =  67.0      11 =  97.4    21 = 136.5    31 = 192.8    41 = 165.5");
    EXPECT_EQ(tones[13].text, "     09 =  91.5      19 = 127.3    29 = 179.9    39 =  69.4    49 = 229.1");
    EXPECT_EQ(tones[14].text, "     10 =  94.8      20 = 131.8    30 = 186.2    40 = 159.8    50 = 254.1");
}

}  // namespace
}  // namespace tavo::gz
