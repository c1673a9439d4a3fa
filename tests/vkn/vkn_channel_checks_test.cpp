// The channel checks: one channel by the limits and steps of its range, and every channel
// through the painter with the outcome on the status line.
#include "vkn/vkn_channel_checks.h"

#include <gtest/gtest.h>

#include "vkn_session.h"

namespace tavo::vkn {
namespace {

using testing::VknSession;

struct ChannelCase {
    std::int16_t range;
    float receive, transmit;
    const char* status;
};

TEST(VknChannelCheck, OneChannelByTheLimitsAndStepOfItsRange) {
    const ChannelCase cases[] = {
        {1, 0, 0, "OK"},
        {1, 1280000, 1839950, "OK"},       {2, 1280000, 1839950, "OK"},
        {1, 1279999, 0, "Range error"},    {2, 1839951, 0, "Range error"},
        {1, 1500050, 0, "OK"},             {1, 1500025, 0, "Inc error"},   {1, 1500062, 0, "Inc error"},
        {2, 1500062, 0, "OK"},             {2, 1500063, 0, "OK"},          {2, 1500001, 0, "OK"},
        {2, 1500061, 0, "Inc error"},
        {3, 4034000, 5120000, "OK"},       {3, 5120125, 0, "Range error"}, {3, 4500125, 0, "OK"},
        {3, 4500100, 0, "Inc error"},      {3, 4500125, 4500100, "Inc error"},
        // Only a transmit frequency: judged on it alone.
        {1, 0, 1900000, "Range error"},
        // The receive side first, its limits before its step.
        {1, 1500025, 1900000, "Inc error"},
        // A range the radios do not have (from an imported file) counts as range 1.
        {4, 1500000, 0, "OK"},             {-2, 1500025, 0, "Inc error"},  {7, 4500000, 0, "Range error"},
    };
    for (const ChannelCase& c : cases) {
        platform::TestMachine m;
        VknProgram p(m);
        p.RadioOptions.RR = c.range;
        p.CellGrid[23] = c.receive;
        p.CellGrid[63] = c.transmit;
        p.checkChannelRange(23);
        EXPECT_EQ(p.ChannelCheckStatus, c.status) << "range " << c.range << ": " << c.receive << " / " << c.transmit;
    }
}

TEST(VknChannelCheck, OneChannelNeedsAReceiveFrequencyCell) {
    platform::TestMachine m;
    VknProgram p(m);
    for (float& cell : p.CellGrid) cell = 1900000;  // out of range everywhere
    for (const int cell : {21, 40}) {
        p.checkChannelRange(static_cast<std::int16_t>(cell));
        EXPECT_EQ(p.ChannelCheckStatus, "Range error") << cell;
    }
    for (const int cell : {-3, 1, 20, 41, 61, 100, 101, 32000}) {
        p.checkChannelRange(static_cast<std::int16_t>(cell));
        EXPECT_EQ(p.ChannelCheckStatus, "OK") << cell;
    }
}

struct AllCase {
    const char* what;
    std::int16_t range;
    int cell;
    float frequency;
    const char* message;  // at row 23, column 54
    const char* status;
};

TEST(VknChannelCheck, AllChannelsOnTheStatusLine) {
    const AllCase cases[] = {
        {"nothing programmed", 2, 21, 0, "All Chans. in  Range 2   ", "OK"},
        // The painter's range 3 reaches 563.1875 MHz; the one-channel check stops at 512.
        {"range 3 above 512 MHz", 3, 21, 5120125, "All Chans. in  Range 3   ", "OK"},
        {"range 3 past its top", 3, 21, 5631876, "Chan  1 Out of Range 3     ", "Range error"},
        {"transmit of channel 3 out of range", 2, 63, 1900000, "Chan  3 Out of Range 2     ", "Range error"},
        {"transmit of channel 12 off the step", 2, 72, 1500030, "Chan  12 bad increment     ", "Inc error"},
        {"receive of channel 20 off the step", 1, 40, 1500025, "Chan  20 bad increment     ", "Inc error"},
        // The painter's 5/6.25-kHz rule is stricter than the one-channel rule of range 2.
        {"an ending only the one-channel check takes", 2, 21, 1500001, "Chan   1 bad increment     ", "Inc error"},
        // A range the radios do not have checks as range 1, and is named as it stands; one too
        // wide for its field stops at the end of the row.
        {"a range the radios do not have checks as range 1", 5, 21, 1500000, "All Chans. in  Range 5   ", "OK"},
        {"and fails as range 1", 5, 21, 1900000, "Chan  1 Out of Range 5     ", "Range error"},
        {"a range of two digits", 10, 21, 1900000, "Chan  1 Out of Range %10   ", "Range error"},
    };
    for (const AllCase& c : cases) {
        platform::TestMachine m;
        VknProgram p(m);
        p.RadioOptions.RR = c.range;
        p.CellGrid[static_cast<std::size_t>(c.cell)] = c.frequency;
        m.screen().locate(24, 1);
        m.screen().print(" 20");  // channel 20's number in the row below
        m.screen().locate(7, 13);
        p.checkChannelRange(0);
        EXPECT_EQ(m.row(23).substr(53, std::string(c.message).size()), c.message) << c.what;
        EXPECT_EQ(m.row(24).substr(0, 3), " 20") << c.what;
        EXPECT_EQ(p.ChannelCheckStatus, c.status) << c.what;
        EXPECT_EQ(m.video().cell(23, 54).attribute, std::string(c.status) == "OK" ? 0x07 : 0x8F) << c.what;
        EXPECT_EQ(m.screen().cursor().row, 7) << c.what;  // the cursor back where it was
        EXPECT_TRUE(m.screen().cursor().visible) << c.what;
    }
}

}  // namespace
}  // namespace tavo::vkn
