#include "platform/frame_diff.h"

#include <gtest/gtest.h>

namespace tavo::platform {
namespace {

class FrameDiff : public ::testing::Test {
protected:
    void change(int row, int column, Cell cell = {'X', 0x1F}) { cellOf(wanted, row, column) = cell; }
    std::vector<CellRun> runs() const { return changedRuns(shown, wanted); }

    Frame shown{};
    Frame wanted{};
};

TEST_F(FrameDiff, SameFramesNeedNothing) { EXPECT_TRUE(runs().empty()); }

TEST_F(FrameDiff, NeighbouringChangesFormOneRun) {
    change(3, 10);
    change(3, 11);
    change(3, 12);
    EXPECT_EQ(runs(), (std::vector<CellRun>{{3, 10, 3}}));
}

TEST_F(FrameDiff, AnUnchangedCellSplitsARun) {
    change(5, 1);
    change(5, 3);
    EXPECT_EQ(runs(), (std::vector<CellRun>{{5, 1, 1}, {5, 3, 1}}));
}

TEST_F(FrameDiff, ARunNeverCrossesARowEnd) {
    change(1, 80);
    change(2, 1);
    change(25, 80);
    EXPECT_EQ(runs(), (std::vector<CellRun>{{1, 80, 1}, {2, 1, 1}, {25, 80, 1}}));
}

TEST_F(FrameDiff, AChangeOfColourAloneIsAChange) {
    change(7, 40, Cell{' ', 0x70});
    EXPECT_EQ(runs(), (std::vector<CellRun>{{7, 40, 1}}));
}

TEST_F(FrameDiff, AWholeNewScreenIsOneRunPerRow) {
    wanted.fill(Cell{'#', 0x4E});
    const auto found = runs();
    ASSERT_EQ(found.size(), std::size_t(VideoMemory::kRows));
    for (int row = 1; row <= VideoMemory::kRows; ++row)
        EXPECT_EQ(found[static_cast<std::size_t>(row - 1)], (CellRun{row, 1, VideoMemory::kColumns}));
}

}  // namespace
}  // namespace tavo::platform
