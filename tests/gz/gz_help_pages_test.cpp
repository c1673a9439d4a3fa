#include "gz/gz_help_pages.h"

#include <gtest/gtest.h>

#include "gz_session.h"

namespace tavo::gz {
namespace {

namespace key = platform::key;
using platform::kSecond;
using testing::GzSession;

std::string padded(std::string text) {
    text.resize(80, ' ');
    return text;
}

std::vector<shell::HelpPage> builtPages() {
    platform::TestMachine m;
    GzProgram p(m);
    p.fillBuiltInTables();
    return helpPages(p);
}

TEST(GzHelpPages, PagesFitTheScreenAndTheLastCarriesTheToneTable) {
    const auto pages = builtPages();
    ASSERT_EQ(pages.size(), 5u);
    for (std::size_t n = 0; n < pages.size(); ++n) {
        EXPECT_LE(pages[n].size(), 24u) << "page " << n + 1;
        for (const shell::HelpLine& line : pages[n]) EXPECT_LE(line.text.size(), 79u) << line.text;
    }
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

TEST(GzHelpPages, HEnterAndF1TurnThePagesAndLeadIntoTheWelcomePages) {
    GzSession s;
    const std::vector<shell::HelpPage> pages = builtPages();
    const std::string turningKeys[] = {"h", key::Enter, key::F1};  // Caps Lock on: h arrives as H
    s.keys({"h"});
    for (int n = 1; n <= 5; ++n) {
        s.m.keys().then([&, n] {
            const shell::HelpPage& page = pages[static_cast<std::size_t>(n - 1)];
            for (std::size_t i = 0; i < page.size(); ++i)
                EXPECT_EQ(s.m.row(static_cast<int>(i) + 1), padded(page[i].text)) << "page " << n;
            EXPECT_EQ(s.m.row(25), padded(s.p.ContinuePrompt)) << "page " << n;
            EXPECT_FALSE(s.m.screen().cursor().visible) << "page " << n;
            EXPECT_EQ(s.m.screen().cursor().row, 1) << "page " << n;
            EXPECT_EQ(s.p.DevicePresence, "") << "page " << n;
        }, kSecond);
        s.m.keys().type(turningKeys[n % 3]);
    }
    // The welcome and instruction pages, without the Name/Serial entry.
    s.m.keys().then([&] { EXPECT_EQ(s.m.row(2).substr(3, 31), " TAVO   IBM-PC COMPATIBLE    GZ"); }, kSecond);
    s.keys({"x"});
    s.m.keys().then([&] { EXPECT_EQ(s.m.row(1).substr(0, 42), "                              INSTRUCTIONS"); }, kSecond);
    s.keys({"x"});
    s.m.keys().then([&] { EXPECT_EQ(s.at(25, 21, 20), "(Configuration Menu)"); }, kSecond);
    s.m.keys().then([&] { EXPECT_EQ(s.at(24, 54, 24), "com1 GZ/GWZ not detected"); }, 2 * kSecond);
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

TEST(GzHelpPages, EscOrAnyOtherKeyLeavesAtOnceWithTheDataUnchanged) {
    for (const std::string& leavingKey : {key::Esc, std::string("H"), key::Down}) {
        GzSession s;
        s.keys({"1", "h", key::Enter, key::Enter});
        s.m.keys().then([&] { EXPECT_EQ(s.m.row(1).substr(0, 11), "SCAN DELAY:"); }, kSecond);
        s.keys({leavingKey});  // a small h, with Caps Lock on, leaves like any other key
        s.m.keys().then([&] {
            EXPECT_EQ(s.at(25, 21, 20), "(Configuration Menu)");
            EXPECT_EQ(s.at(7, 11, 8), "100.0000");
            EXPECT_EQ(s.p.CursorCell, 1);
        }, kSecond);
        s.run();
        EXPECT_TRUE(s.m.keys().finished());
    }
}

}  // namespace
}  // namespace tavo::gz
