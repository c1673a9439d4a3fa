#include "platform/video_memory.h"

#include <gtest/gtest.h>

namespace tavo::platform {
namespace {

TEST(VideoMemoryTest, StartsAsBlanksInNormalColoursThroughTheWholeSegment) {
    VideoMemory video;
    for (std::size_t offset = 0; offset < VideoMemory::kSize; offset += 2) {
        ASSERT_EQ(video.peek(offset), ' ') << offset;
        ASSERT_EQ(video.peek(offset + 1), 0x07) << offset;
    }
    EXPECT_EQ(video.rowText(1), std::string(80, ' '));
    EXPECT_EQ(video.changeCount(), 0u);
}

TEST(VideoMemoryTest, CellsLieRowByRowTwoBytesEach) {
    VideoMemory video;
    video.poke((3 - 1) * 160 + (5 - 1) * 2, 'A');
    video.poke((3 - 1) * 160 + (5 - 1) * 2 + 1, 0x1E);
    EXPECT_EQ(video.cell(3, 5), (Cell{'A', 0x1E}));

    video.setCell(25, 80, Cell{0xDB, 0x70});
    EXPECT_EQ(video.peek(3998), 0xDB);
    EXPECT_EQ(video.peek(3999), 0x70);
    EXPECT_EQ(video.rowText(25).back(), '\xDB');
}

TEST(VideoMemoryTest, WritesPastThePageLandInHiddenMemoryAndPastTheSegmentNowhere) {
    VideoMemory video;
    video.poke(4000, 'X');
    EXPECT_EQ(video.peek(4000), 'X');
    EXPECT_EQ(video.changeCount(), 0u);  // not visible

    video.poke(VideoMemory::kSize, 'Y');
    video.poke(VideoMemory::kSize + 1000, 'Y');
    EXPECT_EQ(video.changeCount(), 0u);
    EXPECT_EQ(video.peek(VideoMemory::kSize - 1), 0x07);
}

TEST(VideoMemoryTest, ChangeCountGrowsOnlyWhenAVisibleByteChanges) {
    VideoMemory video;
    video.poke(0, ' ');  // same value
    video.setCell(1, 1, Cell{});
    EXPECT_EQ(video.changeCount(), 0u);

    video.poke(0, 'Z');
    const auto afterOne = video.changeCount();
    EXPECT_GT(afterOne, 0u);
    video.setCell(12, 40, Cell{'Q', 0x0F});
    EXPECT_GT(video.changeCount(), afterOne);
}

TEST(VideoMemoryTest, PositionsOffThePageAreIgnored) {
    VideoMemory video;
    video.setCell(0, 1, Cell{'X', 0x0F});
    video.setCell(26, 1, Cell{'X', 0x0F});
    video.setCell(1, 81, Cell{'X', 0x0F});
    EXPECT_EQ(video.changeCount(), 0u);
    EXPECT_EQ(video.peek(4000), ' ');  // row 26 is not the memory behind row 25
    EXPECT_EQ(video.cell(1, 81), Cell{});
    EXPECT_EQ(video.rowText(26), "");
}

}  // namespace
}  // namespace tavo::platform
