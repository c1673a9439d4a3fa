#include "vkn/vkn_help_pages.h"

#include <gtest/gtest.h>

#include "platform/test_machine.h"

namespace tavo::vkn {
namespace {

// How the pages fit and turn is the series suite's.
TEST(VknHelpPages, TheirTextsAndTheToneTables) {
    platform::TestMachine m;
    VknProgram p(m);
    p.fillBuiltInTables();
    const auto pages = helpPages(p);
    ASSERT_EQ(pages.size(), 7u);
    EXPECT_EQ(pages[0][0].text, "                                Help Hints");
    EXPECT_EQ(pages[1][0].text, "RADIO RANGE:   The radio Range is changed by pressing the '*' key twice.");
    EXPECT_EQ(pages[2][0].text, "LOW POWER MODE: The Low Power Mode is changed by placing the cursor in the LOW");
    EXPECT_EQ(pages[3][0].text, "GO TO (TX) PRI (if on): The GO TO priority in transmit, if priority on, can be");
    // The CTCSS codes in five columns of eight rows, then the code without a tone.
    EXPECT_EQ(pages[4][5].text, "     001 =  67.0    009 =  91.5    017 = 118.8    025 = 156.7    033 = 210.7");
    EXPECT_EQ(pages[4][11].text, "     007 =  85.4    015 = 110.9    023 = 146.2    031 = 192.8    039 = No Tone");
    EXPECT_EQ(pages[4][12].text, "     008 =  88.5    016 = 114.8    024 = 151.4    032 = 203.5");
    // The DCS codes with their inverted codes, five columns of up to 21 rows.
    ASSERT_EQ(pages[5].size(), 24u);
    EXPECT_EQ(pages[5][3].text.substr(0, 28), " 040= 023:047  061= 131:364 ");
    EXPECT_EQ(pages[5][23].text.size(), 1 + 4 * 14 - 2u);
    EXPECT_EQ(pages[6].back().text, "     159 = 1.95");
}

}  // namespace
}  // namespace tavo::vkn
