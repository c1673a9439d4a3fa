// The file menu of xt72pc where it is its own: a Tab as the first key of a name. The stories
// every series shares are in the series suite.
#include <gtest/gtest.h>

#include "vkn/vkn_session.h"

namespace tavo::vkn {
namespace {

using platform::key::Enter;
using testing::VknSession;

constexpr const char* kContinuePrompt = "Press 'Enter' to continue  or 'Esc' to go to the Configuration Menu...";

// Tab as the first key comes back as itself, which DOS takes for no file name.
TEST(VknFileMenu, TabIsNoName) {
    VknSession s;
    s.typeKeys("FG");
    s.keys({platform::key::Tab});
    s.check([&] {
        EXPECT_EQ(s.at(1, 1, 14), " The file '\t' ");
        EXPECT_EQ(s.at(3, 1, static_cast<int>(std::string(kContinuePrompt).size())), kContinuePrompt);
    });
    s.keys({Enter});
    s.check([&] {
        EXPECT_EQ(s.statusTitle(), "(Configuration Menu)");
        EXPECT_EQ(s.p.CurrentFileName, "");
    });
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

}  // namespace
}  // namespace tavo::vkn
