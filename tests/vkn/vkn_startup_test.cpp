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
    // The session starts with no file loaded and no keys scripted beyond what it brings itself, so
    // the screen below shows only what the start-up leaves behind.
    VknSession s;
    EXPECT_FALSE(s.run());  // it waits at the menu until the script runs out
    // Each literal is a full 80-column screen row, trailing blanks included, so leftovers from the
    // welcome pages would show as a mismatch.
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
    // Screen rows count from 1 and the array from 0, hence r - 1. Row 25 is not in the table and
    // is checked on its own below.
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(s.m.row(r), rows[r - 1]) << "row " << r;
    // The 61 columns are 20 blanks, the 20 characters of the title and 21 blanks. Columns 62 to 80
    // of this row are left unchecked.
    EXPECT_EQ(s.at(25, 1, 61), std::string(20, ' ') + "(Configuration Menu)" + std::string(21, ' '));
    // The keys bright, the texts normal; the heads and row 2 bright.
    for (const auto& [row, column, attribute] : {std::tuple{3, 51, 0x0F}, {3, 52, 0x07}, {21, 51, 0x0F},
                                                 {21, 54, 0x07}, {22, 56, 0x0F}, {22, 57, 0x07},
                                                 {2, 1, 0x0F}, {4, 2, 0x0F}, {1, 1, 0x07}, {24, 70, 0xF0}})
        EXPECT_EQ(s.attribute(row, column), attribute) << row << "," << column;
    // The cursor on the receive frequency of channel 1.
    EXPECT_EQ(s.p.CursorCell, 21);
    // Four heading rows come first, so channel n stands on row n + 4 and channel 1 on row 5.
    EXPECT_EQ(s.m.screen().cursor().row, 5);
    EXPECT_EQ(s.m.screen().cursor().column, 13);
    EXPECT_TRUE(s.m.screen().cursor().visible);
}

TEST(VknStartup, FillsTheToneTable) {
    VknSession s;
    // Called directly, without run(), so the table is checked apart from the menu and its keys.
    s.p.fillBuiltInTables();
    // The samples sit where one run of codes meets the next: 38, 39 and 40 hold 250.3, 0 and 23. A
    // table filled one slot off would therefore fail at 39 or at a neighbour.
    const std::pair<int, float> codes[] = {{1, 67},    {38, 250.3f}, {39, 0},     {40, 23}, {143, 754},
                                           {144, .05f}, {150, .88f}, {159, 1.95f}, {160, 0}, {255, 0}};
    // EXPECT_FLOAT_EQ allows a few units in the last place, as values such as .05 have no exact
    // float form.
    for (const auto& [code, value] : codes) EXPECT_FLOAT_EQ(s.p.ToneTable[static_cast<std::size_t>(code)], value) << code;
}

TEST(VknStartup, DeviceIoErrorPageWaitsForAKey) {
    platform::TestMachine m;
    // The program is built on a bare machine because the page is called directly and no start-up
    // runs. That is also why the prompt has to be assigned by hand before the call.
    VknProgram p(m);
    p.ContinuePrompt = shell::kContinuePrompt;
    bool waited = false;
    // The step sets the flag when the key script reaches it, before the "x" that lets the page
    // return.
    m.keys().then([&] { waited = true; });
    m.keys().type("x");
    m.run([&](platform::Machine&) { p.showDeviceIoError(); });
    // Both halves count: the flag shows that the script was reached, finished() that nothing of it
    // was left over, so the page took the "x".
    EXPECT_TRUE(waited && m.keys().finished());
    EXPECT_EQ(m.row(1).substr(0, 56), "  Device I/O error caused by disk not formatted, or disk");
    EXPECT_EQ(m.row(2).substr(0, 29), " placed in drive incorrectly.");
    EXPECT_EQ(m.row(3), std::string(80, ' '));
    EXPECT_EQ(m.row(4).substr(0, 70), shell::kContinuePrompt);
    // The prompt fills columns 1 to 70, so the cursor rests one column past it.
    EXPECT_EQ(m.screen().cursor().column, 71);
}

}  // namespace
}  // namespace tavo::vkn
