/*
 * Feeds decodeAllChannelCheck a table of painter results for pages of 20 and 16 channels, and
 * compares the status text and the channel number it gives back.
 */
#include "shell/all_channel_check.h"

#include <gtest/gtest.h>

namespace tavo::shell {
namespace {

TEST(AllChannelCheck, ThePaintersResultNamesTheChannel) {
    struct Case {
        int channels, result;
        const char* status;
        int channel;
    };
    // A result above the offset of 200 is a step failure, and what remains past the channel count
    // is a transmit frequency. With 20 channels, 232 leaves 32, and 32 - 20 gives channel 12.
    // Result 0 is the only one that names no channel.
    const Case cases[] = {
        // 20 channels: receive frequencies 1-20, transmit frequencies 21-40.
        {20, 0, "OK", 0},           {20, 1, "Range error", 1},  {20, 20, "Range error", 20},
        {20, 23, "Range error", 3}, {20, 201, "Inc error", 1},  {20, 220, "Inc error", 20},
        {20, 232, "Inc error", 12}, {20, 240, "Inc error", 20},
        // 16 channels: receive 1-16, transmit 17-32.
        {16, 16, "Range error", 16}, {16, 19, "Range error", 3}, {16, 216, "Inc error", 16},
        {16, 217, "Inc error", 1},   {16, 232, "Inc error", 16},
    };
    for (const Case& c : cases) {
        // One row per channel from row 5, so 20 channels end at row 24.
        const ChannelPageShape shape{.channels = c.channels, .firstRow = 5, .lastRow = 4 + c.channels, .stepFailureOffset = 200};
        const AllChannelCheck outcome = decodeAllChannelCheck(c.result, shape);
        EXPECT_EQ(outcome.status, c.status) << c.channels << " channels, result " << c.result;
        EXPECT_EQ(outcome.channel, c.channel) << c.channels << " channels, result " << c.result;
    }
}

}  // namespace
}  // namespace tavo::shell
