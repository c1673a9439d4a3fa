#include <gtest/gtest.h>

#include "fake_shell.h"
#include "platform/test_machine.h"
#include "shell/config_guard.h"

namespace tavo::shell {
namespace {

TEST(ConfigGuard, AnUnchangedConfigurationPassesWithoutAPage) {
    platform::TestMachine m;
    FakeShell shell(m);
    m.screen().print("untouched");
    std::int16_t result = 0;
    confirmDiscardChanges(shell, result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m.row(1).substr(0, 9), "untouched");
}

TEST(ConfigGuard, OnlyCapitalQEnterOrEscAnswer) {
    struct Case {
        std::vector<std::string> keys;
        int result;
    };
    const Case cases[] = {
        {{"q", "x", platform::key::F1, "Q"}, 1},
        {{"y", platform::key::Enter}, 1},
        {{"q", platform::key::Esc}, 0},
    };
    for (const Case& c : cases) {
        platform::TestMachine m;
        FakeShell shell(m);
        shell.changed = true;
        for (const std::string& key : c.keys) m.keys().type(key);
        std::int16_t result = -1;
        m.run([&](platform::Machine&) { confirmDiscardChanges(shell, result); });
        EXPECT_EQ(result, c.result) << c.keys.back();
        EXPECT_TRUE(m.keys().finished());
        // The series' page, its last line the question with the cursor behind it.
        EXPECT_EQ(m.row(1), std::string(80, ' '));
        EXPECT_EQ(m.row(2).substr(0, 17), "Test guard page. ");
        EXPECT_EQ(m.row(4).substr(0, 21), "(Q, Enter, or Esc) ? ");
        EXPECT_EQ(m.screen().cursor().row, c.result == 1 ? 5 : 4);
        EXPECT_EQ(m.screen().cursor().column, c.result == 1 ? 1 : 21);
    }
}

}  // namespace
}  // namespace tavo::shell
