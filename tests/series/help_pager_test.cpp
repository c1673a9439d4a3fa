// The help pages of every series: each fits the screen above the prompt row; H, Enter and F1
// turn them, and past the last they lead into the welcome and instruction pages; any other
// key leaves them at once with the configuration as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "series_rows.h"
#include "support/screen_rows.h"

namespace tavo::testing {
namespace {

namespace key = platform::key;
using platform::kSecond;

template <class Row>
class HelpPager : public ::testing::Test {
protected:
    // The pages as the program builds them, its tables filled.
    static std::vector<shell::HelpPage> builtPages() {
        typename Row::TestProgram t;
        return Row::helpPages(t.program);
    }
};

TYPED_TEST_SUITE(HelpPager, EverySeries::Types);

TYPED_TEST(HelpPager, EveryPageFitsAboveThePromptRow) {
    using Row = TypeParam;
    const std::vector<shell::HelpPage> pages = this->builtPages();
    ASSERT_EQ(pages.size(), Row::kHelpPages);
    for (std::size_t n = 0; n < pages.size(); ++n) {
        EXPECT_LE(pages[n].size(), 24u) << "page " << n + 1;
        for (const shell::HelpLine& line : pages[n]) EXPECT_LE(line.text.size(), Row::kHelpLineWidth) << line.text;
    }
}

// Past the last page come the welcome and instruction pages, without the Name and Serial #
// entry, which any key leaves, or Esc at once.
TYPED_TEST(HelpPager, HEnterAndF1TurnThePagesAndLeadIntoTheWelcomePages) {
    using Row = TypeParam;
    const std::vector<shell::HelpPage> pages = this->builtPages();
    for (const std::vector<std::string>& leaving : {std::vector<std::string>{"x", "x"}, {key::Esc}}) {
        ProgramSession<typename Row::Program> s;
        const std::string turningKeys[] = {"h", key::Enter, key::F1};  // Caps Lock on: h arrives as H
        s.keys({"h"});
        for (std::size_t n = 1; n <= pages.size(); ++n) {
            s.m.keys().then([&, n] {
                const shell::HelpPage& page = pages[n - 1];
                for (std::size_t i = 0; i < page.size(); ++i)
                    EXPECT_EQ(s.m.row(static_cast<int>(i) + 1), padded(page[i].text)) << "page " << n;
                EXPECT_EQ(s.m.row(25), padded(s.p.ContinuePrompt)) << "page " << n;
                EXPECT_EQ(s.p.DevicePresence, "") << "page " << n;
                if (n <= Row::kHelpPagesWithTheCursorHidden) {
                    EXPECT_FALSE(s.m.screen().cursor().visible) << "page " << n;
                    EXPECT_EQ(s.m.screen().cursor().row, 1) << "page " << n;
                }
            }, kSecond);
            s.m.keys().type(turningKeys[n % 3]);
        }
        const ScreenField banner = Row::kWelcomeBanner;
        s.m.keys().then([&] { EXPECT_EQ(s.at(banner.row, banner.column, banner.width), Row::kWelcomeBannerText); }, kSecond);
        if (leaving.size() == 2) {
            s.keys({leaving.front()});
            s.m.keys().then([&] { EXPECT_EQ(s.m.row(1).substr(0, 42), "                              INSTRUCTIONS"); }, kSecond);
        }
        s.keys({leaving.back()});
        s.m.keys().then([&] {
            EXPECT_EQ(s.statusTitle(), "(Configuration Menu)");
            EXPECT_EQ(s.m.row(1).substr(0, Row::kTitle.size()), Row::kTitle);
        }, kSecond);
        s.m.keys().then([&] { EXPECT_EQ(fieldText(s, Row::kPresence), Row::kNotDetected); },
                        2 * kSecond);
        s.run();
        EXPECT_TRUE(s.m.keys().finished());
    }
}

TYPED_TEST(HelpPager, AnyOtherKeyOnAnyPageLeavesAtOnceWithTheDataUnchanged) {
    using Row = TypeParam;
    const std::vector<shell::HelpPage> pages = this->builtPages();
    // A small h, with Caps Lock on, leaves like any other key.
    for (const std::size_t page : {std::size_t{1}, std::size_t{3}, pages.size()}) {
        for (const std::string& leavingKey : {key::Esc, std::string("H"), std::string("x"), key::Down, key::PgDn}) {
            SCOPED_TRACE("page " + std::to_string(page) + ", key " + leavingKey);
            ProgramSession<typename Row::Program> s;
            s.keys({"1", "h"});
            for (std::size_t n = 1; n < page; ++n) s.keys({key::Enter});
            s.m.keys().then([&] { EXPECT_EQ(s.m.row(1), padded(pages[page - 1][0].text)); }, kSecond);
            s.keys({leavingKey});
            s.m.keys().then([&] {
                EXPECT_EQ(s.statusTitle(), "(Configuration Menu)");
                EXPECT_EQ(s.m.row(1).substr(0, Row::kTitle.size()), Row::kTitle);
                EXPECT_EQ(s.at(Row::kFirstReceive.row, Row::kFirstReceive.column, 8), "100.0000");
                EXPECT_EQ(s.p.CursorCell, Row::kFirstReceiveCell);
            }, kSecond);
            s.run();
            EXPECT_TRUE(s.m.keys().finished());
        }
    }
}

}  // namespace
}  // namespace tavo::testing
