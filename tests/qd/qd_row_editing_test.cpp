#include <gtest/gtest.h>

#include "platform/test_machine.h"
#include "qd/qd_program.h"

namespace tavo::qd {
namespace {

// A table whose every cell, tag and DTMF group tells its channel.
struct NumberedTable : ::testing::Test {
    NumberedTable() {
        for (int channel = 1; channel <= kChannels; ++channel) {
            for (int c = 0; c < 6; ++c) p.CellGrid[c * kChannels + channel] = static_cast<float>(100 * channel + c);
            p.AlphaTag[channel] = "CH" + std::to_string(100 + channel) + "   ";
            p.DtmfDigits[channel] = std::to_string(1000 + channel);
        }
        p.drawMainScreen();
    }
    // The channel whose values row `channel` holds now, or 0 for a blank row.
    int contentOf(int channel) const {
        const float v = p.CellGrid[channel];
        for (int c = 0; c < 6; ++c)
            if (p.CellGrid[c * kChannels + channel] != (v == 0 ? 0.0f : v + static_cast<float>(c))) return -1;
        if (v == 0) return p.AlphaTag[channel] == std::string(8, ' ') && p.DtmfDigits[channel] == "    " ? 0 : -1;
        const int source = static_cast<int>(v) / 100;
        if (p.AlphaTag[channel] != "CH" + std::to_string(100 + source) + "   ") return -1;
        if (p.DtmfDigits[channel] != std::to_string(1000 + source)) return -1;
        return source;
    }
    platform::TestMachine m;
    QdProgram p{m};
};

TEST_F(NumberedTable, DeleteMovesTheLaterChannelsUpWithTheirTagsAndDigits) {
    p.CursorCell = 3 * kChannels + 7;  // the transmit tone of channel 7
    p.deleteChannel();
    EXPECT_EQ(p.CursorCell, 7);
    for (int channel = 1; channel <= 6; ++channel) EXPECT_EQ(contentOf(channel), channel);
    for (int channel = 7; channel <= 98; ++channel) EXPECT_EQ(contentOf(channel), channel + 1) << channel;
    EXPECT_EQ(contentOf(99), 0);
}

TEST_F(NumberedTable, InsertMovesTheLaterChannelsDownAndLosesTheLast) {
    p.CursorCell = 5 * kChannels + 1;
    p.insertBlankChannel();
    EXPECT_EQ(p.CursorCell, 1);
    EXPECT_EQ(contentOf(1), 0);
    for (int channel = 2; channel <= 99; ++channel) EXPECT_EQ(contentOf(channel), channel - 1) << channel;
}

TEST_F(NumberedTable, OnChannelNinetyNineBothOnlyClearIt) {
    for (void (QdProgram::*edit)() : {&QdProgram::deleteChannel, &QdProgram::insertBlankChannel}) {
        p.CursorCell = 2 * kChannels + 99;
        (p.*edit)();
        EXPECT_EQ(p.CursorCell, 99);
        EXPECT_EQ(contentOf(99), 0);
        EXPECT_EQ(contentOf(98), 98);
    }
}

TEST_F(NumberedTable, LeavingTheDtmfColumnRestoresThePanel) {
    p.CursorCell = 5 * kChannels + 4;
    p.DtmfColumnActive = -1;
    p.showDtmfFieldHelp();
    p.deleteChannel();
    EXPECT_EQ(p.DtmfColumnActive, 0);
    EXPECT_EQ(m.row(3).substr(50, 30), "I  = Zendral Chan         =  1");
}

}  // namespace
}  // namespace tavo::qd
