#include "shell/grid_cursor.h"

#include <gtest/gtest.h>

namespace tavo::shell {
namespace {

Series grid(int channels, int columns) {
    Series s;
    s.channelCount = channels;
    s.gridColumns = columns;
    return s;
}

struct MoveCase {
    const char* grid;
    std::int16_t from;
    CursorMove move;
    std::int16_t to;
};

TEST(GridCursor, MovesOverTheWholeGridOfEachSeries) {
    const Series vkn = grid(20, 5), gz = grid(16, 4);
    using enum CursorMove;
    const MoveCase cases[] = {
        // 20 channels in 5 columns, the first the low-power lock.
        {"VKN", 25, Left, 5},   {"VKN", 5, Left, 85},   {"VKN", 85, Right, 6},  {"VKN", 100, Right, 1},
        {"VKN", 40, Right, 60}, {"VKN", 21, Up, 21},    {"VKN", 22, Up, 21},    {"VKN", 1, Up, 1},
        {"VKN", 40, Down, 40},  {"VKN", 100, Down, 100}, {"VKN", 39, Down, 40}, {"VKN", 57, Home, 17},
        {"VKN", 17, Home, 1},   {"VKN", 57, End, 97},   {"VKN", 97, End, 100},  {"VKN", 1, End, 81},
        // 16 channels in 4 columns.
        {"GZ", 64, Right, 1},   {"GZ", 50, Right, 3},   {"GZ", 48, Right, 64},  {"GZ", 1, Left, 49},
        {"GZ", 17, Up, 17},     {"GZ", 48, Down, 48},   {"GZ", 64, Down, 64},   {"GZ", 40, Home, 8},
        {"GZ", 8, Home, 1},     {"GZ", 40, End, 56},    {"GZ", 56, End, 64},
    };
    for (const MoveCase& c : cases) {
        const Series& series = std::string(c.grid) == "VKN" ? vkn : gz;
        EXPECT_EQ(movedCursor(c.from, c.move, series), c.to) << c.grid << " from " << c.from << " move " << int(c.move);
    }
}

// Right from any cell walks every cell once, row by row, and comes back to cell 1.
TEST(GridCursor, RightWalksEveryCellRowByRow) {
    for (const Series& series : {grid(20, 5), grid(16, 4)}) {
        std::int16_t cell = 1;
        for (int row = 1; row <= series.channelCount; ++row) {
            for (int column = 0; column < series.gridColumns; ++column) {
                ASSERT_EQ(cell, column * series.channelCount + row);
                cell = movedCursor(cell, CursorMove::Right, series);
            }
        }
        EXPECT_EQ(cell, 1);
    }
}

}  // namespace
}  // namespace tavo::shell
