#include "vkn/vkn_help_pages.h"

#include <gtest/gtest.h>

#include "vkn_session.h"

namespace tavo::vkn {
namespace {

namespace key = platform::key;
using platform::kSecond;
using testing::VknSession;

std::string padded(std::string text) {
    text.resize(80, ' ');
    return text;
}

TEST(VknHelpPages, PagesFitTheScreenAndCarryTheToneTables) {
    platform::TestMachine m;
    VknProgram p(m);
    p.fillBuiltInTables();
    const auto pages = helpPages(p);
    ASSERT_EQ(pages.size(), 7u);
    for (std::size_t n = 0; n < pages.size(); ++n) {
        EXPECT_LE(pages[n].size(), 24u) << "page " << n + 1;
        for (const shell::HelpLine& line : pages[n]) EXPECT_LE(line.text.size(), 80u) << line.text;
    }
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

TEST(VknHelpPages, HEnterAndF1TurnThePagesAndLeadIntoTheWelcomePages) {
    VknSession s;
    const std::vector<shell::HelpPage> pages = [] {
        platform::TestMachine m;
        VknProgram p(m);
        p.fillBuiltInTables();
        return helpPages(p);
    }();
    const std::string turningKeys[] = {"h", key::Enter, key::F1};  // Caps Lock on: h arrives as H
    s.keys({"h"});
    for (int n = 1; n <= 7; ++n) {
        s.m.keys().then([&, n] {
            const shell::HelpPage& page = pages[static_cast<std::size_t>(n - 1)];
            for (std::size_t i = 0; i < page.size(); ++i)
                EXPECT_EQ(s.m.row(static_cast<int>(i) + 1), padded(page[i].text)) << "page " << n;
            EXPECT_EQ(s.m.row(25), padded(s.p.ContinuePrompt)) << "page " << n;
            EXPECT_FALSE(s.m.screen().cursor().visible) << "page " << n;
            EXPECT_EQ(s.p.DevicePresence, "") << "page " << n;
        }, kSecond);
        s.m.keys().type(turningKeys[n % 3]);
    }
    s.m.keys().then([&] { EXPECT_EQ(s.m.row(2).substr(3, 31), " TAVO  IBM-PC  COMPATIBLE VKN P"); }, kSecond);
    s.keys({key::Esc});
    s.m.keys().then([&] { EXPECT_EQ(s.at(25, 21, 20), "(Configuration Menu)"); }, kSecond);
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

TEST(VknHelpPages, AnyOtherKeyLeavesWithTheDataUnchanged) {
    VknSession s;
    s.keys({"1", "h", key::Enter});
    s.m.keys().then([&] { EXPECT_EQ(s.m.row(1).substr(0, 12), "RADIO RANGE:"); }, kSecond);
    s.keys({"H"});  // a small h, with Caps Lock on, leaves like any other key
    s.m.keys().then([&] {
        EXPECT_EQ(s.at(25, 21, 20), "(Configuration Menu)");
        EXPECT_EQ(s.at(5, 13, 8), "100.0000");
    }, kSecond);
    s.run();
}

}  // namespace
}  // namespace tavo::vkn
