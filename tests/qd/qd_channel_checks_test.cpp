/*
 * Checks the status text that a radio range and a frequency produce, and the mapping from a
 * running check number back to its channel. Band limits, channel steps and the empty channel are
 * tested apart, so a failing case points at one rule.
 */
#include "qd/qd_channel_checks.h"

#include <gtest/gtest.h>

namespace tavo::qd {
namespace {

// Frequencies are whole units of 0.0001 MHz, so 1460050 is 146.0050 MHz. A float holds integers of
// this size exactly, which lets the cases differ by a single unit.
struct CheckCase {
    std::int16_t range;
    float frequency;
    const char* status;
};

TEST(FrequencyCheck, BandLimitsOfEveryRadioRange) {
    const CheckCase cases[] = {
        {1, 1280000, "OK"},          {1, 1839950, "OK"},          {1, 1279950, "Range Error"},
        {1, 1839951, "Range Error"}, {2, 1280000, "OK"},          {2, 1839950, "OK"},
        {2, 1279950, "Range Error"}, {2, 1840000, "Range Error"}, {3, 280000, "OK"},
        {3, 880000, "OK"},           {3, 279975, "Range Error"},  {3, 880025, "Range Error"},
        {4, 280000, "OK"},           {4, 880000, "OK"},           {4, 1460000, "Range Error"},
        {5, 3100000, "OK"},          {5, 5631875, "OK"},          {5, 3099938, "Range Error"},
        {5, 5631876, "Range Error"}, {6, 3100000, "OK"},          {6, 4000000, "OK"},
        {6, 4500000, "Range Error"}, {0, 1460000, "Range Error"}, {7, 1460000, "Range Error"},
        {1, 1900000, "Range Error"},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(frequencyCheckStatus(c.range, c.frequency), c.status) << "range " << c.range << ", " << c.frequency;
}

TEST(FrequencyCheck, ChannelStepOfEveryRadioRange) {
    // Range 1 steps by 50 units. Range 2 also takes multiples of 62.5 with one unit of slack:
    // 1460126 is one above 1460125 and passes, 1460127 is two above and fails.
    const CheckCase cases[] = {
        {1, 1460050, "OK"},        {1, 1460025, "Inc error"}, {1, 1460063, "Inc error"},
        {2, 1460063, "OK"},        {2, 1460062, "OK"},        {2, 1460001, "OK"},
        {2, 1460002, "Inc error"}, {2, 1460050, "OK"},        {2, 1460999, "OK"},
        {2, 1460126, "OK"},        {2, 1460127, "Inc error"}, {3, 500025, "OK"},
        {3, 500075, "OK"},         {3, 500010, "Inc error"},  {4, 500050, "OK"},
        {4, 500062, "Inc error"},  {5, 4500625, "OK"},        {5, 4500050, "Inc error"},
        {5, 4500938, "OK"},        {6, 3500813, "OK"},        {6, 3500100, "Inc error"},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(frequencyCheckStatus(c.range, c.frequency), c.status) << "range " << c.range << ", " << c.frequency;
}

TEST(FrequencyCheck, AnUnprogrammedChannelPassesInEveryRange) {
    // Ranges 0 and 7 reject 1460000, so zero must be accepted before the band is looked at.
    for (std::int16_t range = 0; range <= 7; ++range) EXPECT_EQ(frequencyCheckStatus(range, 0), "OK") << range;
}

TEST(FrequencyCheck, NumbersOfTheAllChannelCheckBelongToTheirChannels) {
    // Numbers run in blocks of 20, receive and then transmit for each page of channels: 41 to 60
    // are receive of channels 21 to 40, 61 to 80 their transmit. So 45 is channel 25 and 61 is
    // channel 21 again.
    const std::pair<int, int> cases[] = {{1, 1},    {20, 20},  {21, 1},  {40, 20}, {41, 21}, {45, 25},
                                         {60, 40},  {61, 21},  {100, 60}, {101, 41}, {140, 80}, {141, 61},
                                         {181, 81}, {187, 87}, {199, 99}};
    for (const auto& [n, channel] : cases) EXPECT_EQ(channelOfCheckedFrequency(n), channel) << n;
}

}  // namespace
}  // namespace tavo::qd
