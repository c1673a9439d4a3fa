#include <gtest/gtest.h>

#include <fstream>

#include "platform/test_machine.h"
#include "qd/qd_program.h"

namespace tavo::qd {
namespace {

using platform::kMillisecond;
namespace key = platform::key;

TEST(QdStartupFile, IsLoadedWhenPresentAndSilentlySkippedWhenMissing) {
    for (const bool present : {true, false}) {
        platform::TestMachine m;
        if (present) {
            std::string image(2048, '\0');
            image[250] = 3;
            std::ofstream(m.directory() / "QDW99PC.CFG", std::ios::binary) << image << "[MEMO1]Start\r\n";
        }
        QdProgram p(m);
        m.keys().type(key::Esc);  // past the welcome page, straight to the menu
        m.run([&](platform::Machine&) { p.runStartup(); });
        EXPECT_EQ(p.RadioOptions.RR, present ? 3 : 1);
        EXPECT_EQ(p.MemoFields.name, present ? "Start" : "");
        EXPECT_EQ(p.CurrentFileName, present ? "QDW99PC.CFG" : "");
        EXPECT_EQ(p.StartupDone, 1);
        EXPECT_EQ(m.row(25).substr(20, 20), "(Configuration Menu)");
        EXPECT_FALSE(p.configurationChanged());
    }
}

TEST(QdQuit, AsksAfterAChangeEscKeepsItAndEnterEnds) {
    platform::TestMachine m;
    QdProgram p(m);
    m.keys().type(key::Esc);
    m.keys().then([&] { p.RadioOptions.TOT = 30; }, 100 * kMillisecond);  // an edit
    m.keys().type("q", 100 * kMillisecond);
    bool asked = false;
    m.keys().then([&] { asked = m.row(20).rfind("(Q, Enter, or Esc) ?", 0) == 0; }, 100 * kMillisecond);
    m.keys().type(key::Esc);
    bool kept = false;
    m.keys().then([&] { kept = p.RadioOptions.TOT == 30 && m.row(25).substr(20, 20) == "(Configuration Menu)"; },
                  100 * kMillisecond);
    m.keys().type("q", 100 * kMillisecond);
    m.keys().type(key::Enter, 100 * kMillisecond);
    EXPECT_TRUE(m.run([&](platform::Machine&) { p.runStartup(); }));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace tavo::qd
