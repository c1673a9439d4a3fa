// Deleting and inserting channel rows: all four cells of a row move together.
#include <gtest/gtest.h>

#include "gz_session.h"

namespace tavo::gz {
namespace {

using testing::GzSession;

struct Rows {
    Rows() {
        p.drawMainScreen();
        // Channel c holds c x 10000 + column + 1 in each of its cells.
        for (int channel = 1; channel <= kChannels; ++channel)
            for (int gridColumn = 0; gridColumn < 4; ++gridColumn)
                cell(gridColumn, channel) = static_cast<float>(channel * 10000 + gridColumn + 1);
    }
    float& cell(int gridColumn, int channel) { return p.CellGrid[static_cast<std::size_t>(gridColumn * kChannels + channel)]; }
    // The channel whose cells row `channel` now holds, 0 for an empty row; -1 when its cells
    // came from different channels.
    int origin(int channel) {
        const int from = static_cast<int>(cell(0, channel)) / 10000;
        for (int gridColumn = 0; gridColumn < 4; ++gridColumn)
            if (cell(gridColumn, channel) != (from == 0 ? 0.0f : static_cast<float>(from * 10000 + gridColumn + 1)))
                return -1;
        return from;
    }
    platform::TestMachine m;
    GzProgram p{m};
};

TEST(GzRowEditing, DeleteAndInsertMoveWholeRows) {
    struct Case {
        const char* what;
        std::int16_t cursor;
        bool insert;
        std::int16_t cursorAfter;
        std::vector<int> origins;  // of rows 1 to 16
    };
    const Case cases[] = {
        {"- on the transmit tone of channel 5", 53, false, 5, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0}},
        {"- on channel 1", 17, false, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0}},
        {"- on channel 16", 48, false, 16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}},
        {"Ins on channel 1", 1, true, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"Ins on the receive tone of channel 9", 25, true, 9, {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10, 11, 12, 13, 14, 15}},
        {"Ins on channel 16", 64, true, 16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}},
    };
    for (const Case& c : cases) {
        Rows rows;
        rows.p.CursorCell = c.cursor;
        if (c.insert) rows.p.insertBlankChannel();
        else rows.p.deleteChannel();
        EXPECT_EQ(rows.p.CursorCell, c.cursorAfter) << c.what;
        for (int channel = 1; channel <= kChannels; ++channel)
            EXPECT_EQ(rows.origin(channel), c.origins[static_cast<std::size_t>(channel - 1)]) << c.what << ", row " << channel;
    }
}

TEST(GzRowEditing, TheTableShowsTheChangeAtOnceAndTheGuardSeesIt) {
    GzSession s;
    s.setUp([&] {
        s.cell(column::RxFrequency, 2) = 1500000;
        s.cell(column::RxTone, 2) = 12;
        s.p.snapshotConfiguration();
    });
    s.keys({"-"});  // on channel 1: channel 2 moves up
    s.check([&] {
        EXPECT_EQ(s.at(7, 1, 42), " 01       150.0000    12      None      00");
        EXPECT_EQ(s.at(8, 1, 42), " 02         None      00      None      00");
    });
    s.keys({platform::key::Ins});  // and back down, with no question
    s.check([&] { EXPECT_EQ(s.at(8, 11, 8), "150.0000"); });
    s.keys({platform::key::Ins, "q"});
    s.check([&] { EXPECT_EQ(s.at(17, 1, 20), "(Q, Enter, or Esc) ?"); });
    s.keys({"q"});
    EXPECT_TRUE(s.run());
}

}  // namespace
}  // namespace tavo::gz
