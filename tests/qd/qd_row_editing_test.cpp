/*
 * Deletes a channel while the cursor is in the DTMF column and checks that the column is left and
 * the option panel is back on the screen.
 */
#include <gtest/gtest.h>

#include "platform/test_machine.h"
#include "qd/qd_program.h"

namespace tavo::qd {
namespace {

// A table whose every cell, tag and DTMF group tells its channel.
struct NumberedTable : ::testing::Test {
    NumberedTable() {
        for (int channel = 1; channel <= kChannels; ++channel) {
            // Values name their place: channel 4, column 2 holds 402.
            for (int c = 0; c < 6; ++c) p.CellGrid.at(c, channel) = static_cast<float>(100 * channel + c);
            p.AlphaTag[static_cast<std::size_t>(channel)] = "CH" + std::to_string(100 + channel) + "   ";
            p.DtmfDigits[static_cast<std::size_t>(channel)] = std::to_string(1000 + channel);
        }
        p.drawMainScreen();
    }
    platform::TestMachine m;
    QdProgram p{m};
};

TEST_F(NumberedTable, LeavingTheDtmfColumnRestoresThePanel) {
    p.CursorCell = 5 * kChannels + 4;
    p.DtmfColumnActive = -1;
    // Puts the help over the panel first; without it the row check below would prove nothing.
    p.showDtmfFieldHelp();
    p.deleteChannel();
    EXPECT_EQ(p.DtmfColumnActive, 0);
    EXPECT_EQ(m.row(3).substr(50, 30), "I  = Zendral Chan         =  1");
}

}  // namespace
}  // namespace tavo::qd
