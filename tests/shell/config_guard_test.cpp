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
        EXPECT_EQ(m.row(2).substr(0, 37), "1). Name,                          or");
        EXPECT_EQ(m.row(9).substr(0, 16), "8). DTMF digits,");
        EXPECT_EQ(m.row(11).substr(0, 49), "    have changed and have not been saved to disk.");
        EXPECT_EQ(m.row(14).substr(0, 52), "the File Utilities Menu and save this configuration.");
        EXPECT_EQ(m.row(16).substr(0, 74), "Press 'Q' or 'Enter' to acknowledge the loss of the current configuration,");
        EXPECT_EQ(m.row(17).substr(0, 10), "       or ");
        EXPECT_EQ(m.row(18).substr(0, 47), "    'Esc' to go back to the Configuration Menu.");
        EXPECT_EQ(m.row(20).substr(0, 21), "(Q, Enter, or Esc) ? ");
    }
}

}  // namespace
}  // namespace tavo::shell
