// The channel checks: one channel by the limits and steps of its range, and every channel
// through the painter with the outcome on the status line.
#include <gtest/gtest.h>

#include "gz_session.h"

namespace tavo::gz {
namespace {

using testing::GzSession;

struct ChannelCase {
    std::int16_t range;
    float receive, transmit;
    const char* status;
};

TEST(GzChannelCheck, OneChannelByTheLimitsAndStepOfItsRange) {
    const ChannelCase cases[] = {
        {1, 0, 0, "OK"},
        {1, 1340000, 1740000, "OK"},        {1, 1339950, 0, "Range error"},   {1, 1740050, 0, "Range error"},
        {1, 1500125, 0, "OK"},              {1, 1500063, 0, "OK"},            {1, 1500124, 0, "OK"},
        {1, 1500050, 0, "OK"},              {1, 1500030, 0, "Inc error"},     {1, 1500010, 0, "Inc error"},
        {2, 3100000, 5120000, "OK"},        {2, 3099999, 0, "Range error"},   {2, 5120001, 0, "Range error"},
        {2, 4500125, 0, "OK"},              {2, 4500062, 0, "Inc error"},     {2, 4500050, 0, "Inc error"},
        // A range-2 frequency in range 1 and the other way round.
        {1, 4500125, 0, "Range error"},     {2, 1500000, 0, "Range error"},
        // Only a transmit frequency: judged on it alone; the receive side first.
        {1, 0, 1900000, "Range error"},     {1, 1500030, 1900000, "Inc error"},
        {1, 1500000, 1500030, "Inc error"},
        // A range the radios do not have: every programmed frequency fails.
        {3, 1500000, 0, "Range error"},     {0, 0, 4500000, "Range error"},   {3, 0, 0, "OK"},
    };
    for (const ChannelCase& c : cases) {
        platform::TestMachine m;
        GzProgram p(m);
        p.RadioOptions.RR = c.range;
        p.CellGrid[4] = c.receive;
        p.CellGrid[36] = c.transmit;
        std::int16_t channel = 4;
        p.checkChannelRange(channel);
        EXPECT_EQ(p.ChannelCheckStatus, c.status) << "range " << c.range << ": " << c.receive << " / " << c.transmit;
        EXPECT_EQ(channel, 4);
    }
}

TEST(GzChannelCheck, OneChannelLooksAtThatChannelOnly) {
    platform::TestMachine m;
    GzProgram p(m);
    p.CellGrid[9] = 1900000;  // channel 9 out of range
    p.CellGrid[4] = 1500000;
    for (const auto& [channel, status] : {std::pair<std::int16_t, const char*>{4, "OK"}, {9, "Range error"},
                                          {-1, "OK"}, {17, "OK"}, {32000, "OK"}}) {
        std::int16_t argument = channel;
        p.checkChannelRange(argument);
        EXPECT_EQ(p.ChannelCheckStatus, status) << channel;
    }
}

struct AllCase {
    const char* what;
    std::int16_t range;
    int cell;
    float frequency;
    const char* message;  // at row 23, column 54
    const char* status;
    std::int16_t channel;
};

TEST(GzChannelCheck, AllChannelsOnTheStatusLine) {
    const AllCase cases[] = {
        {"nothing programmed", 1, 1, 0, "All Chans. in  Range 1   ", "OK", 0},
        {"range 1 at its ends", 1, 1, 1340000, "All Chans. in  Range 1   ", "OK", 0},
        {"range 1 at its top", 1, 16, 1740000, "All Chans. in  Range 1   ", "OK", 0},
        {"range 1 below", 1, 1, 1339950, "Chan  1 Out of Range 1     ", "Range error", 1},
        {"range 1 above", 1, 5, 1740050, "Chan  5 Out of Range 1     ", "Range error", 5},
        {"on the 6.25-kHz raster", 1, 2, 1500063, "All Chans. in  Range 1   ", "OK", 0},
        // An ending only the one-channel check takes.
        {"a neighbour of the raster", 1, 2, 1500124, "Chan   2 bad increment     ", "Inc error", 2},
        {"off every step", 1, 12, 1500030, "Chan  12 bad increment     ", "Inc error", 12},
        {"transmit of channel 3 out of range", 1, 35, 1900000, "Chan  3 Out of Range 1     ", "Range error", 3},
        {"transmit of channel 16 off the step", 2, 64 - 16, 4500062, "Chan  16 bad increment     ", "Inc error", 16},
        {"range 2 on its step", 2, 1, 4500125, "All Chans. in  Range 2   ", "OK", 0},
        {"range 2 at its top", 2, 1, 5120000, "All Chans. in  Range 2   ", "OK", 0},
        {"range 2 above", 2, 1, 5120125, "Chan  1 Out of Range 2     ", "Range error", 1},
        // A range only a file can bring: the first programmed frequency is out of range.
        {"range 3", 3, 7, 1500000, "Chan  7 Out of Range 3     ", "Range error", 7},
        // One too wide for its field stops at the end of the row.
        {"range 119", 119, 1, 0, "All Chans. in  Range %119  ", "OK", 0},
        {"range 119 and a channel", 119, 7, 1500000, "Chan  7 Out of Range %119  ", "Range error", 7},
    };
    for (const AllCase& c : cases) {
        platform::TestMachine m;
        GzProgram p(m);
        p.RadioOptions.RR = c.range;
        p.CellGrid[static_cast<std::size_t>(c.cell)] = c.frequency;
        m.screen().locate(24, 1);
        m.screen().print("row 24");
        m.screen().locate(9, 11);
        std::int16_t channel = 0;
        p.checkChannelRange(channel);
        EXPECT_EQ(m.row(23).substr(53, std::string(c.message).size()), c.message) << c.what;
        EXPECT_EQ(m.row(24).substr(0, 6), "row 24") << c.what;
        EXPECT_EQ(p.ChannelCheckStatus, c.status) << c.what;
        EXPECT_EQ(channel, c.channel) << c.what;
        EXPECT_EQ(m.video().cell(23, 54).attribute, std::string(c.status) == "OK" ? 0x07 : 0x8F) << c.what;
        EXPECT_EQ(m.screen().attribute(), 0x07) << c.what;
        EXPECT_EQ(m.screen().cursor().row, 9) << c.what;  // the cursor back where it was
        EXPECT_EQ(m.screen().cursor().column, 11) << c.what;
        EXPECT_TRUE(m.screen().cursor().visible) << c.what;
    }
}

}  // namespace
}  // namespace tavo::gz
