// The painter on shapes of its own: three channels, two a page, so that the second page
// holds a row past the last channel.
#include <gtest/gtest.h>

#include <vector>

#include "lowlevel/low_level_support.h"
#include "platform/test_machine.h"

namespace tavo::lowlevel {
namespace {

using platform::TestMachine;

constexpr PageColumn kColumns[] = {
    {5, CellFormat::Frequency}, {15, CellFormat::BlankAndTwoDigits}, {20, CellFormat::Frequency}};
constexpr ChannelPageShape kShape{.channels = 3, .firstRow = 3, .lastRow = 4, .columns = kColumns, .stepFailureOffset = 50};
constexpr BandCheck kBand{{1'000'000, 2'000'000}, ChannelStep::FiveKhz};

class PainterTest : public ::testing::Test {
protected:
    TestMachine machine;
    LowLevelSupport support{machine, 350};
    std::vector<float> grid = std::vector<float>(10, 0.0f);  // cell = grid column x 3 + channel

    int check(const std::optional<BandCheck>& band) {
        std::int16_t result = 1, page = 3;
        support.paintChannelPage(ChannelPageLayout::check(kShape, band), result, grid, page);
        EXPECT_EQ(page, 0);
        return result;
    }
    std::string text(int row, int column, int length) {
        return machine.row(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
    }
};

TEST(BcdFromCellValue, CutsFractionsAndDropsWhatTheMantissaCannotHold) {
    struct Case { float value; std::uint32_t bcd; };
    for (const Case& c : {Case{0, 0}, Case{0.4f, 1}, Case{1.9f, 1}, Case{2.7f, 2},
                          Case{1460000, 1460000}, Case{16777215, 6777215}, Case{16777216, 0},
                          Case{-5, 0}})
        EXPECT_EQ(LowLevelSupport::bcdFromCellValue(c.value), c.bcd) << c.value;
}

TEST_F(PainterTest, DisplayPaintsThePageOfThePageCodeInTheShapesColumns) {
    grid[3] = 1'500'000;       // channel 3, first frequency column
    grid[3 + 3] = 107;         // its code: a blank and the last two digits
    grid[6 + 3] = 0;           // no second frequency
    machine.screen().locate(4, 1);
    machine.screen().print(std::string(28, 'X'));
    std::int16_t result = 1, page = 2;
    support.paintChannelPage(ChannelPageLayout::display(kShape), result, grid, page);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(text(3, 1, 28), " 03 150.0000   07    None   ");
    // The row of channel 4, which the shape does not have: blanks over its number and its
    // cells, nothing else.
    EXPECT_EQ(text(4, 1, 28), "            XX   XX        X");
}

TEST_F(PainterTest, RefusesPageCodesOutsideTheFivePagesWithoutWriting) {
    grid[1] = 1'500'000;
    for (std::int16_t badPage : {std::int16_t(0), std::int16_t(6), std::int16_t(-6), std::int16_t(300)}) {
        std::int16_t result = 1, page = badPage;
        support.paintChannelPage(ChannelPageLayout::display(kShape), result, grid, page);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(page, badPage);
    }
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(machine.row(row), std::string(80, ' ')) << row;
}

// Page 1 numbers channels 1 and 2 as 1 and 2 in the first frequency column and 3 and 4 in the
// second; page 2 numbers channel 3 as 5 and 7, and the row past the last channel as 6 and 8
// without testing it.
TEST_F(PainterTest, CheckNumbersTheFrequenciesOfEveryPageAndTheFirstFailureWins) {
    struct Case { const char* what; int cell; float frequency; int result; };
    const Case cases[] = {
        {"nothing programmed", 1, 0, 0},
        {"at the lowest", 1, 1'000'000, 0},
        {"at the highest", 9, 2'000'000, 0},
        {"below", 2, 999'999, 2},
        {"above, second frequency of channel 1", 7, 2'000'001, 3},
        {"off the step on page 2", 3, 1'500'025, 5 + 50},
        {"second frequency of channel 3", 9, 1'500'025, 7 + 50},
        {"a code column is not tested", 4, 3'000'000, 0},
    };
    for (const Case& c : cases) {
        grid.assign(10, 0.0f);
        grid[static_cast<std::size_t>(c.cell)] = c.frequency;
        EXPECT_EQ(check(kBand), c.result) << c.what;
    }
    grid.assign(10, 0.0f);
    grid[3] = 1'500'025;  // number 5: a step failure
    grid[8] = 3'000'000;  // number 4: a range failure, earlier
    EXPECT_EQ(check(kBand), 4);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(machine.row(row), std::string(80, ' ')) << row;
}

TEST_F(PainterTest, CheckWithoutABandFailsTheFirstProgrammedFrequency) {
    EXPECT_EQ(check(std::nullopt), 0);
    grid[8] = 1'500'000;
    EXPECT_EQ(check(std::nullopt), 4);
}

}  // namespace
}  // namespace tavo::lowlevel
