// Deleting and inserting channel rows: all five cells of a row move, the low-power lock among
// them.
#include <gtest/gtest.h>

#include "platform/test_machine.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {
namespace {

struct Rows {
    Rows() {
        // Channel c holds c in its lock and c x 10000 + column in its other cells.
        for (int channel = 1; channel <= kChannels; ++channel) {
            cell(column::LowPower, channel) = static_cast<float>(channel);
            for (int gridColumn = 1; gridColumn < 5; ++gridColumn)
                cell(gridColumn, channel) = static_cast<float>(channel * 10000 + gridColumn);
        }
    }
    float& cell(int gridColumn, int channel) { return p.CellGrid[static_cast<std::size_t>(gridColumn * kChannels + channel)]; }
    // The channel whose cells row `channel` now holds, 0 for an empty row; -1 when its cells
    // came from different channels.
    int origin(int channel) {
        const int lock = static_cast<int>(cell(column::LowPower, channel));
        for (int gridColumn = 1; gridColumn < 5; ++gridColumn)
            if (cell(gridColumn, channel) != (lock == 0 ? 0.0f : static_cast<float>(lock * 10000 + gridColumn))) return -1;
        return lock;
    }
    platform::TestMachine m;
    VknProgram p{m};
};

TEST(VknRowEditing, DeleteAndInsertMoveWholeRows) {
    struct Case {
        const char* what;
        std::int16_t cursor;
        bool insert;
        std::int16_t cursorAfter;
        std::vector<int> origins;  // of rows 1 to 20
    };
    const Case cases[] = {
        {"- on channel 1", 41, false, 21, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 0}},
        {"- on channel 20", 80, false, 40, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0}},
        {"- on the lock of channel 7", 7, false, 27, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 0}},
        {"Ins on channel 5", 25, true, 25, {1, 2, 3, 4, 0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {"Ins on channel 20", 100, true, 40, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0}},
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

}  // namespace
}  // namespace tavo::vkn
