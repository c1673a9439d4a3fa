// The start-up, the configuration screen it ends on, and quitting.
#include <gtest/gtest.h>

#include <tuple>

#include "gz_session.h"

namespace tavo::gz {
namespace {

namespace key = platform::key;
using platform::BiosDataArea;
using platform::TestMachineOptions;
using testing::GzSession;

std::string padded(std::string text) {
    text.resize(80, ' ');
    return text;
}

TEST(GzStartup, ShowsTheConfigurationScreenWithTheDefaults) {
    GzSession s;
    s.check([&] {
        const std::string emptyRow = "         None      00      None      00        ";
        const char* panel[] = {
            "Key   Press to toggle option: ",
            "S  = Scan Delay     (SEC) =0.7",
            "T  = TX Time-Out Disabled     ",
            "E  = Ext. decode time (None)  ",
            "K  = Keyboard Beep        =  Y",
            "C  = Ch 1 on power up     =  N",
            "G  = Go to Pri if in Pri  =  Y",
            "X  = Xmit no audio (mSEC) =100",
            "O  = Off-Hook Scan        =  N",
            "P  = Priority Channel     =  1",
            "*  = *Radio Range         =  1",
            "=  = Simplex (TX=RX)          ",
            "H  = Help                     ",
            "/  = Change Com port          ",
            "F  = File Utilities           ",
            "R  = Read from GZ/GWZ         ",
            "W  = Write to GZ/GWZ          ",
            "Q  = Quit & return to DOS     ",
            "-  = Delete Channel           ",
            "Ins= Insert Blank Channel     ",
            "ARROWS = Moves the Cursor     ",
        };
        EXPECT_EQ(s.m.row(1), padded("TAVO GZ Programmer Version 3.00"));
        EXPECT_EQ(s.at(2, 1, 50), padded("Name:                       Serial #:").substr(0, 50));
        EXPECT_EQ(s.at(4, 1, 50), padded("         Receive     Rcv   Transmit    Xmit ").substr(0, 50));
        EXPECT_EQ(s.at(5, 1, 50), padded(" CH      Freq.(MHz)  Tone  Freq.(MHz)  Tone ").substr(0, 50));
        EXPECT_EQ(s.at(6, 1, 50), std::string(50, ' '));
        for (int channel = 1; channel <= kChannels; ++channel) {
            const std::string number = (channel < 10 ? "0" : "") + std::to_string(channel);
            EXPECT_EQ(s.at(6 + channel, 1, 50), " " + number + emptyRow) << "channel " << channel;
        }
        for (int row = 2; row <= 22; ++row) EXPECT_EQ(s.m.row(row).substr(50), panel[row - 2]) << "row " << row;
        EXPECT_EQ(s.m.row(23), padded(std::string(53, ' ') + "All Chans. in  Range 1"));
        EXPECT_EQ(s.m.row(24), padded(std::string(53, ' ') + "com1 GZ/GWZ not detected"));
        EXPECT_EQ(s.m.row(25), std::string(20, ' ') + "(Configuration Menu)" + std::string(21, ' ') + "01-01-2027 09:00:00");
        // The keys bright, the texts normal; the heads and row 2 bright; the absent radio blinking.
        for (const auto& [row, column, attribute] :
             {std::tuple{3, 51, 0x0F}, {3, 52, 0x07}, {13, 51, 0x0F}, {13, 54, 0x07}, {21, 53, 0x0F}, {21, 54, 0x07},
              {22, 56, 0x0F}, {22, 57, 0x07}, {2, 1, 0x0F}, {2, 51, 0x0F}, {4, 10, 0x0F}, {1, 1, 0x07},
              {23, 54, 0x07}, {24, 54, 0x07}, {24, 66, 0xF0}, {8, 13, 0x07}})
            EXPECT_EQ(s.attribute(row, column), attribute) << row << "," << column;
        // The cursor on the receive frequency of channel 1, which is shown bright for its edit.
        EXPECT_EQ(s.p.CursorCell, 1);
        EXPECT_EQ(s.attribute(7, 13), 0x0F);
        EXPECT_EQ(s.m.screen().cursor().row, 7);
        EXPECT_EQ(s.m.screen().cursor().column, 11);
        EXPECT_TRUE(s.m.screen().cursor().visible);
    });
    EXPECT_FALSE(s.run());  // it waits at the menu until the script runs out
    EXPECT_TRUE(s.m.keys().finished());
}

TEST(GzStartup, FillsTheToneTableWithTheFiftyTones) {
    platform::TestMachine m;
    GzProgram p(m);
    p.fillBuiltInTables();
    const std::pair<int, float> codes[] = {{0, 0},      {1, 67},      {10, 94.8f},  {38, 250.3f},
                                           {39, 69.4f}, {40, 159.8f}, {49, 229.1f}, {50, 254.1f}};
    for (const auto& [code, value] : codes) EXPECT_EQ(p.ToneTable[static_cast<std::size_t>(code)], value) << code;
    EXPECT_EQ(p.ToneTable.size(), 51u);
}

TEST(GzStartup, CommandLineWithATwoAnywhereOpensComTwo) {
    for (const auto& [tail, port] : {std::pair{"", 1}, {"/2", 2}, {"x2y", 2}, {"A", 1}}) {
        TestMachineOptions options;
        options.commandTail = tail;
        GzSession s(std::move(options));
        // COM2 is not installed on the test machine: its page takes the first key.
        if (port == 2) s.keys({key::Esc});
        s.run();
        EXPECT_EQ(s.p.ComPortNumber, port) << tail;
        EXPECT_EQ(s.p.PortOpen, port == 1 ? 1 : 0) << tail;
        EXPECT_EQ(s.at(24, 54, 4), port == 1 ? "com1" : "com2") << tail;
    }
}

TEST(GzStartup, ANameTypedAtStartUpKeepsTheDefaults) {
    platform::TestMachine m;
    GzProgram p(m);
    for (const std::string& k : {std::string("x"), std::string("x"), std::string("D"), std::string("7"), key::Enter,
                                 key::Enter})
        m.keys().type(k);
    m.run([&](platform::Machine&) { p.runStartup(); });
    EXPECT_EQ(m.row(2).substr(0, 9), "Name: D7 ");
    EXPECT_EQ(p.CurrentFileName, "");
    EXPECT_EQ(p.RadioOptions.SCDLY, 0.68f);
    EXPECT_EQ(p.CursorCell, 1);
    EXPECT_EQ(p.StartupDone, 1);
}

TEST(GzStartup, AMissingStartupFileLeavesTheDefaultsWithoutAKeyWait) {
    GzSession s;
    s.run();
    EXPECT_EQ(s.p.CurrentFileName, "");
    EXPECT_EQ(s.p.StartupDone, 1);
    EXPECT_EQ(s.at(25, 21, 20), "(Configuration Menu)");
}

TEST(GzStartup, QuitWithoutChangesEndsAtOnceWithTheKeyboardFlagsOfTheStart) {
    GzSession s;
    // Both Shift keys and the Insert bit down at start-up: Insert stays, the Shift bits go.
    s.m.bios().poke(BiosDataArea::kKeyboardFlags, 0x83);
    s.keys({"q"});  // Caps Lock is forced on at the menu: q arrives as Q
    EXPECT_TRUE(s.run());
    EXPECT_EQ(s.m.bios().peek(BiosDataArea::kKeyboardFlags), 0x80);
    EXPECT_EQ(s.m.row(1), std::string(80, ' '));
}

TEST(GzStartup, QuitAfterAnEditAsksWithTheGzPage) {
    GzSession s;
    s.keys({"1", "q"});
    s.check([&] {
        const std::vector<std::string>& page = s.p.series.guard.pageLines;
        ASSERT_EQ(page.size(), 17u);
        for (std::size_t i = 0; i < page.size(); ++i) EXPECT_EQ(s.m.row(static_cast<int>(i) + 1), padded(page[i]));
        EXPECT_EQ(s.m.row(4), padded("3). Xmit or Receive frequencies,   or"));
        EXPECT_EQ(s.m.row(6), padded("5). Options"));
        EXPECT_EQ(s.m.row(17), padded("(Q, Enter, or Esc) ?"));
        EXPECT_EQ(s.m.screen().cursor().column, 21);
    });
    s.keys({key::Esc});  // back to the screen with the edit kept
    s.check([&] {
        EXPECT_EQ(s.at(7, 11, 8), "100.0000");
        EXPECT_EQ(s.at(25, 21, 20), "(Configuration Menu)");
    });
    s.keys({"q", "q"});  // asked again; Q confirms
    EXPECT_TRUE(s.run());
    EXPECT_TRUE(s.m.keys().finished());
}

TEST(GzStartup, EveryOptionCountsAsAChange) {
    for (const char* optionKey : {"s", "t", "e", "k", "c", "g", "x", "o", "p"}) {
        GzSession s;
        s.keys({optionKey, "q"});
        s.check([&] { EXPECT_EQ(s.at(17, 1, 20), "(Q, Enter, or Esc) ?") << optionKey; });
        s.keys({"q"});
        EXPECT_TRUE(s.run()) << optionKey;
    }
}

TEST(GzStartup, KeysThatReachTheMenuWithoutAHandlerChangeNothing) {
    GzSession s;
    // A small q (Shift with Caps Lock on), Esc, PgUp, PgDn, Alt-X, scan code 43 and a letter
    // that is no command.
    s.keys({"Q", key::Esc, key::PgUp, key::PgDn, key::extended(platform::scan::AltX),
            key::extended(platform::scan::AltBackslash), "m", "M"});
    s.check([&] {
        EXPECT_EQ(s.p.CursorCell, 1);
        EXPECT_EQ(s.at(7, 1, 50), " 01         None      00      None      00        ");
        // The small q forced Caps Lock back on.
        EXPECT_TRUE(s.m.bios().peek(BiosDataArea::kKeyboardFlags) & BiosDataArea::kCapsLock);
    });
    s.keys({"q"});
    EXPECT_TRUE(s.run());  // nothing changed: no question
}

TEST(GzStartup, WelcomeInstructionAndNameSerialPagesInTheirGzForm) {
    platform::TestMachine m;
    GzProgram p(m);
    const auto rowAt = [&](int row, const std::string& text) { return m.row(row).substr(0, text.size()) == text; };
    m.keys().then([&] {
        EXPECT_EQ(m.row(2).substr(2, 73),
                  "\xB3 TAVO   IBM-PC COMPATIBLE    GZ MOBILE PROGRAMMING SOFTWARE  Ver. 3.00 \xB3");
        EXPECT_TRUE(rowAt(9, " The start-up configuration is retrieved from the file called 'GZNPC.CFG'."));
        EXPECT_TRUE(rowAt(15, " C. Part of kit WNSET070/WNSET080:"));
        EXPECT_TRUE(rowAt(25, shell::kContinuePrompt));
    });
    m.keys().type("x");
    m.keys().then([&] {
        EXPECT_TRUE(rowAt(14, "   of the cursor control found on the keypad's 2, 4, 6, and 8 keys."));
        EXPECT_TRUE(rowAt(24, "Press 'Page Up' to see first page again or"));
    }, platform::kSecond);
    m.keys().type("x");
    m.keys().then([&] {
        EXPECT_TRUE(rowAt(3, " If any information is entered, the start-up configuration file (GZNPC.CFG)"));
    }, platform::kSecond);
    m.keys().type(key::Esc);
    m.run([&](platform::Machine&) { p.runStartup(); });
    EXPECT_TRUE(m.keys().finished());
}

}  // namespace
}  // namespace tavo::gz
