// The QD page of the channel table and its all-channel check, through the painter.
#include "qd/qd_channel_page.h"

#include <gtest/gtest.h>

#include <vector>

#include "lowlevel/low_level_support.h"
#include "platform/test_machine.h"
#include "qd/qd_band_plan.h"
#include "support/painter_check.h"

namespace tavo::qd {
namespace {

using lowlevel::ChannelPageLayout;
using lowlevel::LowLevelSupport;

using support::MHz;

class QdPageTest : public ::testing::Test {
protected:
    // Must stay ahead of support, which is constructed from it; members are initialised in the
    // order of declaration.
    platform::TestMachine machine;
    LowLevelSupport support{machine, 350};
    // Six columns of 99 channels, with index 0 unused: column c of a channel is at c * 99 +
    // channel, so the last cell is 5 * 99 + 99 = 594.
    std::vector<float> qdGrid = std::vector<float>(595, 0.0f);

    // The all-channel check of the range over the grid: the result the painter leaves.
    int check(std::int16_t range, const std::vector<float>& grid) {
        // 0 means that nothing failed, n is a range failure at check number n, and 1000 + n is a
        // step failure there.
        return support::paintersCheck(support, qdChannelPage(), qdBandPlan(), range, grid);
    }
    void display(std::int16_t& range, std::int16_t& page) {
        support.paintChannelPage(ChannelPageLayout::display(qdChannelPage()), range, qdGrid, page);
    }
    std::string text(int row, int column, int length) {
        // Screen rows and columns count from 1, the string from 0.
        return machine.row(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
    }
};

TEST_F(QdPageTest, DisplayPageShowsEveryColumnFormat) {
    qdGrid[1] = MHz(134.0);        // RX frequency of channel 1
    qdGrid[99 + 1] = 51;           // RX tone
    qdGrid[198 + 1] = MHz(146.52); // TX frequency
    qdGrid[297 + 1] = 5;           // TX tone
    qdGrid[396 + 1] = 1;           // low power
    qdGrid[495 + 1] = 1;           // busy lockout
    // The page goes in as a negative code, -1 for channels 1 to 20 and -5 for the fifth page. Both
    // variables are passed by reference and come back as 0.
    std::int16_t range = 1, page = -1;
    display(range, page);
    EXPECT_EQ(range, 0);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(text(5, 1, 2), "01");
    EXPECT_EQ(text(5, 13, 8), "134.0000");
    EXPECT_EQ(text(5, 22, 3), "051");
    EXPECT_EQ(text(5, 26, 8), "146.5200");
    EXPECT_EQ(text(5, 35, 3), "005");
    EXPECT_EQ(text(5, 41, 1), "L");
    EXPECT_EQ(text(5, 44, 1), "Y");
    // Channel 2 was left at zero, so this row shows how empty cells look: no frequency, high power
    // and no lockout.
    EXPECT_EQ(text(6, 13, 8), "  None  ");
    EXPECT_EQ(text(6, 41, 1), "H");
    EXPECT_EQ(text(6, 44, 1), "N");
    EXPECT_EQ(text(24, 1, 2), "20");
    EXPECT_EQ(machine.video().cell(5, 13).attribute, 0x07);
}

TEST_F(QdPageTest, LastPageLeavesTheRowOfChannel100Blank) {
    for (std::size_t channel = 1; channel <= 99; ++channel) qdGrid[channel] = MHz(150.0);
    std::int16_t range = 1, page = -5;
    display(range, page);
    EXPECT_EQ(text(5, 1, 2), "81");
    EXPECT_EQ(text(23, 1, 2), "99");
    // Channel 81 is on row 5, so 99 ends on row 23. Row 24 would be channel 100, which has no
    // cells in the grid.
    EXPECT_EQ(text(24, 1, 49), std::string(49, ' '));
}

TEST_F(QdPageTest, CheckBandEdgesAndSteps) {
    struct Case { std::int16_t range; double mhz; int result; };
    // 146.0025 MHz is 25 units past a multiple of 50, so range 1 gives 1001: a step failure at
    // number 1. 183.9951 is one unit above the top and gives a plain 1.
    const Case cases[] = {
        {1, 183.9950, 0}, {1, 183.9951, 1}, {1, 128.0000, 0}, {1, 127.9950, 1}, {1, 146.0025, 1001},
        {2, 146.0001, 1001}, {2, 146.0063, 0}, {2, 146.0062, 0},
        {3, 28.0000, 0}, {3, 27.9999, 1}, {4, 88.0000, 0}, {4, 88.0025, 1},
        {5, 450.0250, 0}, {5, 450.0625, 0}, {5, 450.0062, 0}, {5, 450.0063, 0}, {5, 450.0050, 1001},
        {5, 563.1875, 0}, {5, 563.1876, 1}, {6, 450.0001, 0}, {6, 309.9999, 1},
        {0, 150.0000, 1}, {7, 150.0000, 1},
    };
    for (const Case& c : cases) {
        std::vector<float> grid(595, 0.0f);
        grid[1] = MHz(c.mhz);
        EXPECT_EQ(check(c.range, grid), c.result) << "range " << c.range << " " << c.mhz;
    }
}

TEST_F(QdPageTest, CheckNumbersFrequenciesPageByPageAndTheFirstFailureWins) {
    // Receive of channel 25 is number 45 (page 2); transmit of channel 87 is number 187.
    std::vector<float> grid(595, 0.0f);
    grid[25] = MHz(190.0);
    EXPECT_EQ(check(1, grid), 45);
    grid.assign(595, 0.0f);
    grid[198 + 87] = MHz(146.0025);
    EXPECT_EQ(check(1, grid), 1187);
    // A step failure at number 3 before a range failure at number 7.
    grid.assign(595, 0.0f);
    // Number 3 fails on its step and 7 on its band. The answer 1003 shows that the order of the
    // numbers decides, not the kind of failure.
    grid[3] = MHz(146.0025);
    grid[7] = MHz(190.0);
    EXPECT_EQ(check(1, grid), 1003);
}

TEST_F(QdPageTest, NameColumnsFollowThePageCode) {
    // Here channel 1 starts at offset 0, unlike in the grid: the texts are packed without gaps, 8
    // characters per tag and 4 per digit group.
    std::string tags(99 * 8, ' '), digits(99 * 4, ' ');
    tags.replace(0, 8, "ALPHA 01");
    digits.replace(0, 4, "12*#");
    std::int16_t page = -1;
    support.paintNameColumns(qdChannelPage(), qdNameColumns(), tags, page, digits);
    EXPECT_EQ(text(5, 3, 10), "-ALPHA 01-");
    EXPECT_EQ(text(5, 46, 4), "12*#");
    page = -5;
    support.paintNameColumns(qdChannelPage(), qdNameColumns(), tags, page, digits);
    // With no channel on this row, even the dashes that frame a tag are absent.
    EXPECT_EQ(text(24, 3, 10), std::string(10, ' '));
}

}  // namespace
}  // namespace tavo::qd
