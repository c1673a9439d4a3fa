// The start-up, the configuration screen it ends on, and quitting.
#include <gtest/gtest.h>

#include "vkn_session.h"

namespace tavo::vkn {
namespace {

namespace key = platform::key;
using platform::BiosDataArea;
using platform::TestMachineOptions;
using testing::VknSession;

TEST(VknStartup, ShowsTheConfigurationScreenWithTheDefaults) {
    VknSession s;
    EXPECT_FALSE(s.run());  // it waits at the menu until the script runs out
    const char* rows[] = {
        "TAVO  VKN  Programmer Version 3.00                                              ",
        "Name:                       Serial #:             Key   Press to toggle option: ",
        "     Xmit   Receive     Rcv    Transmit    Xmit   I  = Zendral Chan.        =  1",
        " CH  Pwr.   Freq.(MHz)  Tone   Freq.(MHz)  Tone   T  = TX Time-Out Disabled     ",
        " 01    H      None      000      None      000    S  = Scan Delay     (SEC) =0.5",
        " 02    H      None      000      None      000    M  = Mode Beep            =  Y",
        " 03    H      None      000      None      000    B  = Busy Chan. Lockout   =  N",
        " 04    H      None      000      None      000    G  = Goto (TX) Pri(if on) =  N",
        " 05    H      None      000      None      000    !  = Priority = ZL        =  N",
        " 06    H      None      000      None      000    *  = *Radio Range         =  2",
        " 07    H      None      000      None      000    =  = Simplex (TX=RX)          ",
        " 08    H      None      000      None      000    H  = Help                     ",
        " 09    H      None      000      None      000    U  = Upload from Programmer   ",
        " 10    H      None      000      None      000    D  = Download to Programmer   ",
        " 11    H      None      000      None      000    /  = Change Com port          ",
        " 12    H      None      000      None      000    F  = File Utilities           ",
        " 13    H      None      000      None      000    R  = Read from VKN800E        ",
        " 14    H      None      000      None      000    W  = Write  to VKN800E        ",
        " 15    H      None      000      None      000    Q  = Quit & return to DOS     ",
        " 16    H      None      000      None      000    -  = Delete Channel           ",
        " 17    H      None      000      None      000    Ins= Insert Blank Channel     ",
        " 18    H      None      000      None      000    ARROWS = Moves the Cursor     ",
        " 19    H      None      000      None      000       All Chans. in  Range 2     ",
        " 20    H      None      000      None      000       com1 Pgmr  not detected    ",
    };
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(s.m.row(r), rows[r - 1]) << "row " << r;
    EXPECT_EQ(s.at(25, 1, 61), std::string(20, ' ') + "(Configuration Menu)" + std::string(21, ' '));
    // The keys bright, the texts normal; the heads and row 2 bright.
    for (const auto& [row, column, attribute] : {std::tuple{3, 51, 0x0F}, {3, 52, 0x07}, {21, 51, 0x0F},
                                                 {21, 54, 0x07}, {22, 56, 0x0F}, {22, 57, 0x07},
                                                 {2, 1, 0x0F}, {4, 2, 0x0F}, {1, 1, 0x07}, {24, 70, 0xF0}})
        EXPECT_EQ(s.attribute(row, column), attribute) << row << "," << column;
    // The cursor on the receive frequency of channel 1.
    EXPECT_EQ(s.p.CursorCell, 21);
    EXPECT_EQ(s.m.screen().cursor().row, 5);
    EXPECT_EQ(s.m.screen().cursor().column, 13);
    EXPECT_TRUE(s.m.screen().cursor().visible);
}

TEST(VknStartup, FillsTheToneTable) {
    VknSession s;
    s.p.fillBuiltInTables();
    const std::pair<int, float> codes[] = {{1, 67},    {38, 250.3f}, {39, 0},     {40, 23}, {143, 754},
                                           {144, .05f}, {150, .88f}, {159, 1.95f}, {160, 0}, {255, 0}};
    for (const auto& [code, value] : codes) EXPECT_FLOAT_EQ(s.p.ToneTable[static_cast<std::size_t>(code)], value) << code;
}

TEST(VknStartup, CommandLineWithATwoAnywhereOpensComTwo) {
    for (const auto& [tail, port] : {std::pair{"", 1}, {"/2", 2}, {"x2y", 2}, {"A", 1}}) {
        TestMachineOptions options;
        options.commandTail = tail;
        VknSession s(std::move(options));
        // COM2 is not installed on the test machine: its page waits for a key.
        if (port == 2) s.m.keys().type(" ");
        s.run();
        EXPECT_EQ(s.p.ComPortNumber, port) << tail;
        EXPECT_EQ(s.p.PortOpen, port == 1 ? 1 : 0) << tail;
    }
}

TEST(VknStartup, ANameTypedAtStartUpKeepsTheDefaults) {
    platform::TestMachine m;
    VknProgram p(m);
    for (const std::string& k : {std::string("x"), std::string("x"), std::string("D"), std::string("7"), key::Enter,
                                 key::Enter})
        m.keys().type(k);
    m.run([&](platform::Machine&) { p.runStartup(); });
    EXPECT_EQ(m.row(2).substr(0, 9), "Name: D7 ");
    EXPECT_EQ(p.CurrentFileName, "");
    EXPECT_EQ(p.RadioOptions.RR, 2);
    EXPECT_EQ(p.CursorCell, 21);
    EXPECT_EQ(p.StartupDone, 1);
}

TEST(VknStartup, QuitWithoutChangesEndsAtOnceWithTheKeyboardFlagsOfTheStart) {
    VknSession s;
    // Both Shift keys and the Insert bit down at start-up: Insert stays, the Shift bits go.
    s.m.bios().poke(BiosDataArea::kKeyboardFlags, 0x83);
    s.keys({"q"});  // Caps Lock is forced on at the menu: q arrives as Q
    EXPECT_TRUE(s.run());
    EXPECT_EQ(s.m.bios().peek(BiosDataArea::kKeyboardFlags), 0x80);
    EXPECT_EQ(s.m.row(1), std::string(80, ' '));
}

TEST(VknStartup, QuitAfterAnEditAsksFirst) {
    VknSession s;
    s.keys({"1", "q"});
    s.check([&] {
        const std::vector<std::string>& page = s.p.series.guard.pageLines;
        for (std::size_t i = 0; i < page.size(); ++i) EXPECT_EQ(s.m.row(static_cast<int>(i) + 1).substr(0, page[i].size()), page[i]);
        EXPECT_EQ(s.m.row(7).substr(0, 12), "6). Options ");
        EXPECT_EQ(s.m.row(19).substr(0, 18), "(Q, Enter, Esc) ? ");
    });
    s.keys({key::Esc});  // back to the screen with the edit kept
    s.check([&] {
        EXPECT_EQ(s.at(5, 13, 8), "100.0000");
        EXPECT_EQ(s.at(25, 21, 20), "(Configuration Menu)");
    });
    s.keys({"q", "q"});  // asked again; Q confirms
    EXPECT_TRUE(s.run());
    EXPECT_TRUE(s.m.keys().finished());
}

TEST(VknStartup, EscAndASmallQChangeNothingAndThePriorityOptionsAreNoChange) {
    VknSession s;
    // With Caps Lock on, the key that types Q gives a small q: the menu ignores it.
    s.keys({key::Esc, "Q", "g", "!", "q"});
    EXPECT_TRUE(s.run());  // only the last key ends it, without a question
    EXPECT_EQ(s.p.RadioOptions.XPRG, "Y");
    EXPECT_EQ(s.p.RadioOptions.PPRG, "Y");
}

TEST(VknStartup, DeviceIoErrorPageWaitsForAKey) {
    platform::TestMachine m;
    VknProgram p(m);
    p.ContinuePrompt = shell::kContinuePrompt;
    bool waited = false;
    m.keys().then([&] { waited = true; });
    m.keys().type("x");
    m.run([&](platform::Machine&) { p.showDeviceIoError(); });
    EXPECT_TRUE(waited && m.keys().finished());
    EXPECT_EQ(m.row(1).substr(0, 56), "  Device I/O error caused by disk not formatted, or disk");
    EXPECT_EQ(m.row(2).substr(0, 29), " placed in drive incorrectly.");
    EXPECT_EQ(m.row(3), std::string(80, ' '));
    EXPECT_EQ(m.row(4).substr(0, 70), shell::kContinuePrompt);
    EXPECT_EQ(m.screen().cursor().column, 71);
}

TEST(VknStartup, WelcomeInstructionAndNameSerialPagesInTheirVknForm) {
    platform::TestMachine m;
    VknProgram p(m);
    const auto rowAt = [&](int row, const std::string& text) { return m.row(row).substr(0, text.size()) == text; };
    m.keys().then([&] {
        EXPECT_EQ(m.row(2).substr(2, 73),
                  "\xB3 TAVO  IBM-PC  COMPATIBLE VKN PORTABLES PROGRAMMING SOFTWARE  Ver. 3.00\xB3");
        EXPECT_TRUE(rowAt(9, " The start-up configuration is retrieved from the file called 'XT72PC.CFG'."));
        EXPECT_TRUE(rowAt(21, "    4. The program disk."));
        EXPECT_TRUE(rowAt(25, shell::kContinuePrompt));
    });
    m.keys().type("x");
    m.keys().then([&] {
        EXPECT_TRUE(rowAt(15, "   of the cursor control found on the keypad's 2, 4, 6, and 8 keys."));
        EXPECT_TRUE(rowAt(24, "Press 'Page Up' to see first page again or"));
    }, platform::kSecond);
    m.keys().type("x");
    m.keys().then([&] {
        EXPECT_TRUE(rowAt(3, " If any information is entered, the start-up configuration file (XT72PC.CFG)"));
    }, platform::kSecond);
    m.keys().type(key::Esc);
    m.run([&](platform::Machine&) { p.runStartup(); });
    EXPECT_TRUE(m.keys().finished());
}

}  // namespace
}  // namespace tavo::vkn
