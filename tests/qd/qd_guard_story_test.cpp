/*
 * Drives the whole QD program on a test machine to pin down what start-up takes from QDW99PC.CFG
 * and when Q stops to ask about unsaved changes. The tests script their keys and callbacks first,
 * then hand runStartup to the machine, which plays the script while the program waits for input.
 * The two subjects meet in the loaded configuration: it has to count as unchanged, or Q would ask
 * right after a start.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/test_machine.h"
#include "qd/qd_program.h"

namespace tavo::qd {
namespace {

using platform::kMillisecond;
namespace key = platform::key;

// Both passes must end at the same menu. Without the file RR is 1 and both names stay empty.
TEST(QdStartupFile, IsLoadedWhenPresentAndSilentlySkippedWhenMissing) {
    for (const bool present : {true, false}) {
        platform::TestMachine m;
        if (present) {
            std::string image(2048, '\0');
            image[250] = 3;
            // The stream is a temporary, closed and flushed at the end of this statement, so the
            // file is complete before the program looks for it. The memo text begins at byte 2048,
            // right behind the image.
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

// A start-up file whose configuration the screen would change as it draws it: in radio range
// 3 the page keeps no low-power flag, so the load keeps none either, and Q right after the
// start ends the program without asking.
TEST(QdStartupFile, ALoadedConfigurationIsTheOneOnTheScreen) {
    std::string range3WithLowPower(2048, '\0');
    range3WithLowPower[250] = 3;
    for (int at = 116; at <= 128; ++at) range3WithLowPower[static_cast<std::size_t>(at)] = '\xFF';
    // random.Random(20270102) of Python: 4096, 10, 2048 and 2093 draws of getrandbits(8)
    // passed over, the next 5000 taken as the file.
    std::ifstream random(std::string(TAVO_QD_TEST_DATA) + "/random_5000_bytes.cfg", std::ios::binary);
    // Stream buffer iterators copy the bytes raw, whitespace included. An absent data file gives
    // an empty string, which the size check stops before the loop.
    const std::string randomBytes{std::istreambuf_iterator<char>(random), {}};
    ASSERT_EQ(randomBytes.size(), 5000u);
    for (const std::string& file : {range3WithLowPower, randomBytes}) {
        platform::TestMachine m;
        std::ofstream(m.directory() / "QDW99PC.CFG", std::ios::binary) << file;
        QdProgram p(m);
        m.keys().type(key::Esc);
        // Nothing is scripted after this q, so a question about unsaved changes would get no
        // answer.
        m.keys().type("q", 100 * kMillisecond);
        EXPECT_TRUE(m.run([&](platform::Machine&) { p.runStartup(); })) << file.size();
        EXPECT_EQ(p.RadioOptions.RR, 3) << file.size();
        EXPECT_EQ(p.CurrentFileName, "QDW99PC.CFG") << file.size();
    }
}

TEST(QdQuit, AsksAfterAChangeEscKeepsItAndEnterEnds) {
    platform::TestMachine m;
    QdProgram p(m);
    m.keys().type(key::Esc);
    m.keys().then([&] { p.RadioOptions.TOT = 30; }, 100 * kMillisecond);  // an edit
    m.keys().type("q", 100 * kMillisecond);
    // Set inside a callback and checked after the run, so a callback that never ran fails the test
    // too.
    bool asked = false;
    m.keys().then([&] {
        asked = m.row(20).rfind("(Q, Enter, or Esc) ?", 0) == 0;
        EXPECT_EQ(m.row(2).substr(0, 37), "1). Name,                          or");
        EXPECT_EQ(m.row(9).substr(0, 16), "8). DTMF digits,");
        EXPECT_EQ(m.row(11).substr(0, 49), "    have changed and have not been saved to disk.");
        EXPECT_EQ(m.row(14).substr(0, 52), "the File Utilities Menu and save this configuration.");
        EXPECT_EQ(m.row(16).substr(0, 74), "Press 'Q' or 'Enter' to acknowledge the loss of the current configuration,");
        EXPECT_EQ(m.row(17).substr(0, 10), "       or ");
        EXPECT_EQ(m.row(18).substr(0, 47), "    'Esc' to go back to the Configuration Menu.");
        EXPECT_EQ(m.row(20).substr(0, 21), "(Q, Enter, or Esc) ? ");
    }, 100 * kMillisecond);
    m.keys().type(key::Esc);
    bool kept = false;
    m.keys().then([&] { kept = p.RadioOptions.TOT == 30 && m.row(25).substr(20, 20) == "(Configuration Menu)"; },
                  100 * kMillisecond);
    // Esc left the edit unsaved, so this q brings up the question again, and Enter accepts the
    // loss.
    m.keys().type("q", 100 * kMillisecond);
    m.keys().type(key::Enter, 100 * kMillisecond);
    EXPECT_TRUE(m.run([&](platform::Machine&) { p.runStartup(); }));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace tavo::qd
