// The start-up, the configuration screen it ends on, and quitting.
#include <gtest/gtest.h>

#include <tuple>

#include "gz_session.h"
#include "support/screen_rows.h"

namespace tavo::gz {
namespace {

namespace key = platform::key;
using platform::BiosDataArea;
using platform::TestMachineOptions;
using testing::GzSession;

using tavo::testing::padded;

// The expectations sit in a step handed to the session before it runs, so they look at the screen
// while the program waits at its menu.
TEST(GzStartup, ShowsTheConfigurationScreenWithTheDefaults) {
    GzSession s;
    s.check([&] {
        // 47 characters: with the leading space and the two-digit channel number they fill columns
        // 1 to 50, left of the panel.
        const std::string emptyRow = "         None      00      None      00        ";
        // One entry for each of the rows 2 to 22, each 30 characters wide to fill columns 51 to
        // 80.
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
        // Cut at 50 because the panel shares this row from column 51 on; the loop over the panel
        // rows checks the rest.
        EXPECT_EQ(s.at(2, 1, 50), padded("Name:                       Serial #:").substr(0, 50));
        EXPECT_EQ(s.at(4, 1, 50), padded("         Receive     Rcv   Transmit    Xmit ").substr(0, 50));
        EXPECT_EQ(s.at(5, 1, 50), padded(" CH      Freq.(MHz)  Tone  Freq.(MHz)  Tone ").substr(0, 50));
        EXPECT_EQ(s.at(6, 1, 50), std::string(50, ' '));
        // Channel 1 stands on row 7 and channel 16 on row 22, the last row of the panel.
        for (int channel = 1; channel <= kChannels; ++channel) {
            const std::string number = (channel < 10 ? "0" : "") + std::to_string(channel);
            EXPECT_EQ(s.at(6 + channel, 1, 50), " " + number + emptyRow) << "channel " << channel;
        }
        for (int row = 2; row <= 22; ++row) EXPECT_EQ(s.m.row(row).substr(50), panel[row - 2]) << "row " << row;
        // 53 spaces put the text at column 54, where the status fields start.
        EXPECT_EQ(s.m.row(23), padded(std::string(53, ' ') + "All Chans. in  Range 1"));
        EXPECT_EQ(s.m.row(24), padded(std::string(53, ' ') + "com1 GZ/GWZ not detected"));
        // 20 + 20 + 21 + 19 characters fill the 80 columns, so the clock starts at column 62.
        EXPECT_EQ(s.m.row(25), std::string(20, ' ') + "(Configuration Menu)" + std::string(21, ' ') + "01-01-2027 09:00:00");
        // The keys bright, the texts normal; the heads and row 2 bright; the absent radio blinking.
        for (const auto& [row, column, attribute] :
             {std::tuple{3, 51, 0x0F}, {3, 52, 0x07}, {13, 51, 0x0F}, {13, 54, 0x07}, {21, 53, 0x0F}, {21, 54, 0x07},
              {22, 56, 0x0F}, {22, 57, 0x07}, {2, 1, 0x0F}, {2, 51, 0x0F}, {4, 10, 0x0F}, {1, 1, 0x07},
              {23, 54, 0x07}, {24, 54, 0x07}, {24, 66, 0xF0}, {8, 13, 0x07}})
            EXPECT_EQ(s.attribute(row, column), attribute) << row << "," << column;
        // The cursor on the receive frequency of channel 1, which is shown bright for its edit.
        EXPECT_EQ(s.p.CursorCell, 1);
        // Column 13 is the "N" of "None"; the same column one row down, in channel 2, is expected
        // normal above.
        EXPECT_EQ(s.attribute(7, 13), 0x0F);
        EXPECT_EQ(s.m.screen().cursor().row, 7);
        // The cell's field starts at column 11, two columns before its "None".
        EXPECT_EQ(s.m.screen().cursor().column, 11);
        EXPECT_TRUE(s.m.screen().cursor().visible);
    });
    EXPECT_FALSE(s.run());  // it waits at the menu until the script runs out
    // A script with steps left over would mean that the expectations above may never have run.
    EXPECT_TRUE(s.m.keys().finished());
}

// The table is filled by a direct call, without a session or a start-up.
TEST(GzStartup, FillsTheToneTableWithTheFiftyTones) {
    platform::TestMachine m;
    GzProgram p(m);
    p.fillBuiltInTables();
    // Code 0 stands for no tone. The values rise up to code 38 and start again at 69.4 with code
    // 39, so a code is a place in the table and sorting by frequency would change its meaning.
    const std::pair<int, float> codes[] = {{0, 0},      {1, 67},      {10, 94.8f},  {38, 250.3f},
                                           {39, 69.4f}, {40, 159.8f}, {49, 229.1f}, {50, 254.1f}};
    for (const auto& [code, value] : codes) EXPECT_EQ(p.ToneTable[static_cast<std::size_t>(code)], value) << code;
    // Fifty tones and the entry for code 0.
    EXPECT_EQ(p.ToneTable.size(), 51u);
}

}  // namespace
}  // namespace tavo::gz
