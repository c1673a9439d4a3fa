// The channel grid: cell numbers by column and channel, which channels hold a value in a
// column, and the row operations, which move every grid column alike and nothing outside the
// channels' cells.
#include "shell/channel_grid.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tavo::shell {
namespace {

TEST(ChannelGrid, NumbersItsCellsColumnByColumnFromOne) {
    const ChannelGrid grid(3, 4);
    EXPECT_EQ(grid.size(), 13u);  // cell 0 and 3 x 4 channel cells
    EXPECT_EQ(grid.lastCell(), 12);
    struct Case {
        int column, channel, cell;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{0, 4, 4}, Case{1, 1, 5}, Case{2, 3, 11}, Case{2, 4, 12}}) {
        EXPECT_EQ(grid.cellOf(c.column, c.channel), c.cell) << c.cell;
        EXPECT_EQ(grid.columnOfCell(c.cell), c.column) << c.cell;
        EXPECT_EQ(grid.channelOfCell(c.cell), c.channel) << c.cell;
    }
}

TEST(ChannelGrid, CellsByColumnAndChannelAreTheCellsByNumber) {
    ChannelGrid grid(2, 3);
    grid.at(1, 2) = 7;
    EXPECT_EQ(grid[5], 7.0f);
    grid[6] = 9;
    EXPECT_EQ(grid.at(1, 3), 9.0f);
    EXPECT_EQ(grid.cells()[5], 7.0f);
}

// Channel c holds 10 c + column in every column; cell 0 holds -1.
ChannelGrid numberedGrid() {
    ChannelGrid grid(3, 4);
    grid[0] = -1;
    for (int column = 0; column < 3; ++column)
        for (int channel = 1; channel <= 4; ++channel) grid.at(column, channel) = static_cast<float>(10 * channel + column);
    return grid;
}

TEST(ChannelGrid, RowOperationsMoveWholeRows) {
    struct Case {
        const char* what;
        void (ChannelGrid::*edit)(int);
        int channel;
        std::vector<int> origins;  // the channel whose cells each row holds after, 0 for none
    };
    const Case cases[] = {
        {"delete the first", &ChannelGrid::deleteRow, 1, {2, 3, 4, 0}},
        {"delete one inside", &ChannelGrid::deleteRow, 2, {1, 3, 4, 0}},
        {"delete the last", &ChannelGrid::deleteRow, 4, {1, 2, 3, 0}},
        {"insert before the first", &ChannelGrid::insertRow, 1, {0, 1, 2, 3}},
        {"insert before one inside", &ChannelGrid::insertRow, 3, {1, 2, 0, 3}},
        {"insert at the last", &ChannelGrid::insertRow, 4, {1, 2, 3, 0}},
        {"clear one", &ChannelGrid::clearRow, 2, {1, 0, 3, 4}},
    };
    for (const Case& c : cases) {
        ChannelGrid grid = numberedGrid();
        (grid.*c.edit)(c.channel);
        EXPECT_EQ(grid[0], -1.0f) << c.what;
        for (int channel = 1; channel <= 4; ++channel) {
            const int origin = c.origins[static_cast<std::size_t>(channel - 1)];
            for (int column = 0; column < 3; ++column)
                EXPECT_EQ(grid.at(column, channel), origin == 0 ? 0.0f : static_cast<float>(10 * origin + column))
                    << c.what << ", channel " << channel << ", column " << column;
        }
    }
}

// A channel number from an option may be any number: one outside the grid holds nothing, even
// where its cell number would reach cell 0 or another grid column's cell.
TEST(ChannelGrid, OnlyTheGridsOwnChannelsHoldValuesInAColumn) {
    ChannelGrid grid = numberedGrid();
    grid.at(0, 2) = 0;
    for (const int channel : {-1, 0, 2, 5, 255}) EXPECT_FALSE(grid.holdsValue(0, channel)) << channel;
    for (const int channel : {1, 3, 4}) EXPECT_TRUE(grid.holdsValue(0, channel)) << channel;
    EXPECT_EQ(grid.firstChannelHoldingValue(0), 1);
    grid.at(0, 1) = 0;
    EXPECT_EQ(grid.firstChannelHoldingValue(0), 3);
    grid.at(0, 3) = grid.at(0, 4) = 0;
    EXPECT_EQ(grid.firstChannelHoldingValue(0), 1);  // none does
    EXPECT_EQ(grid.firstChannelHoldingValue(1), 1);
    grid.at(1, 1) = 0;
    EXPECT_EQ(grid.firstChannelHoldingValue(1), 2);
}

TEST(ChannelGrid, EntriesKeptPerChannelMoveAsTheRowsDo) {
    std::vector<std::string> tags{"none", "A", "B", "C"};
    deleteChannelEntry(std::span(tags), 1, std::string("-"));
    EXPECT_EQ(tags, (std::vector<std::string>{"none", "B", "C", "-"}));
    insertChannelEntry(std::span(tags), 2, std::string("-"));
    EXPECT_EQ(tags, (std::vector<std::string>{"none", "B", "-", "C"}));
}

TEST(ChannelGrid, TakesOnlyTheCellsOfItsOwnShape) {
    ChannelGrid grid(2, 3);
    grid = std::vector<float>{0, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(grid, (std::vector<float>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_THROW(grid = std::vector<float>(6, 1.0f), std::invalid_argument);
    EXPECT_EQ(grid.at(1, 3), 6.0f);
    grid.clear();
    EXPECT_EQ(grid, std::vector<float>(7, 0.0f));
}

}  // namespace
}  // namespace tavo::shell
