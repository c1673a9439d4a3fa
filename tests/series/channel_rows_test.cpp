// The channel grid of every series as a table of rows: - deletes the cursor's row and Ins
// inserts a blank one before it, every cell of a row moving together and the cursor going to
// the row's receive frequency; on the last row both only clear it. And the channel checks: a
// frequency out of range shows on the status line within a second, and goes when mended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "series_rows.h"

namespace tavo::testing {
namespace {

template <class Row>
class ChannelRows : public ::testing::Test {};

TYPED_TEST_SUITE(ChannelRows, EverySeries::Types);

// The channels that rows 1 to n hold after an edit, 0 for a blank row.
std::vector<int> afterDelete(int channels, int at) {
    std::vector<int> origins;
    for (int channel = 1; channel <= channels; ++channel)
        if (channel != at) origins.push_back(channel);
    origins.push_back(0);
    return origins;
}

std::vector<int> afterInsert(int channels, int at) {
    std::vector<int> origins;
    for (int channel = 1; channel < channels; ++channel) {
        if (channel == at) origins.push_back(0);
        origins.push_back(channel);
    }
    if (at == channels) origins.push_back(0);
    return origins;
}

TYPED_TEST(ChannelRows, DeleteAndInsertMoveWholeRows) {
    using Row = TypeParam;
    const int n = Row::kChannels, other = Row::kAnotherColumn;
    struct Case {
        const char* what;
        int cursorColumn, channel;
        bool insert;
    };
    const Case cases[] = {
        {"- on channel 1", Row::kReceiveColumn, 1, false},
        {"- in another column of channel 7", other, 7, false},
        {"- on the last channel", Row::kReceiveColumn, n, false},
        {"Ins on channel 1", Row::kReceiveColumn, 1, true},
        {"Ins in another column of channel 9", other, 9, true},
        {"Ins on the last channel", other, n, true},
    };
    for (const Case& c : cases) {
        platform::TestMachine m;
        typename Row::Program p(m);
        Row::numberEveryRow(p);
        p.CursorCell = static_cast<std::int16_t>(c.cursorColumn * n + c.channel);
        if (c.insert) p.insertBlankChannel();
        else p.deleteChannel();
        EXPECT_EQ(p.CursorCell, Row::kReceiveColumn * n + c.channel) << c.what;
        const std::vector<int> origins = c.insert ? afterInsert(n, c.channel) : afterDelete(n, c.channel);
        for (int channel = 1; channel <= n; ++channel)
            EXPECT_EQ(Row::rowOrigin(p, channel), origins[static_cast<std::size_t>(channel - 1)])
                << c.what << ", row " << channel;
    }
}

// The edit goes on where it was; 190 MHz is out of every series' first range, 150 MHz in it
// (channel 1 too, which QD's priority channel needs programmed).
TYPED_TEST(ChannelRows, AnOutOfRangeFrequencyShowsWithinASecondAndGoesWhenMended) {
    using Row = TypeParam;
    ProgramSession<typename Row::Program> s;
    const ScreenField status = Row::kCheckStatus;
    s.keys({"1", "5", "0", platform::key::Down, "1", "9", "0"});
    s.m.keys().then([&] {
        EXPECT_EQ(fieldText(s, status), Row::checkFailsOnChannelTwo());
        EXPECT_EQ(s.attribute(status.row, status.column), 0x8F);  // blinking bright white
        EXPECT_EQ(s.m.screen().cursor().row, Row::kFirstReceive.row + 1);
    }, platform::kSecond);
    s.keys({platform::key::Left, platform::key::Left, "5"});
    s.m.keys().then([&] {
        EXPECT_EQ(gridCell(s.p, Row::kReceiveColumn, 2), 1500000.0f);
        EXPECT_EQ(fieldText(s, status), Row::checkPasses());
        EXPECT_EQ(s.attribute(status.row, status.column), 0x07);
    }, platform::kSecond);
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

}  // namespace
}  // namespace tavo::testing
