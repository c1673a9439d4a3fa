#include "shell/frequency_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tavo::shell {
namespace {

// Which of the thousand last-three-digit endings of 150.0xxx MHz a rule takes.
std::set<int> endingsOnStep(ChannelStep step) {
    std::set<int> endings;
    for (int t = 0; t < 1000; ++t)
        if (onChannelStep(step, static_cast<float>(1500000 + t))) endings.insert(t);
    return endings;
}

std::set<int> fiveKhzEndings() {
    std::set<int> endings;
    for (int t = 0; t < 1000; t += 50) endings.insert(t);
    return endings;
}

TEST(ChannelStep, EachRuleTakesExactlyItsEndings) {
    EXPECT_EQ(endingsOnStep(ChannelStep::FiveKhz), fiveKhzEndings());
    EXPECT_EQ(endingsOnStep(ChannelStep::TwelvePointFiveKhz), (std::set<int>{0, 125, 250, 375, 500, 625, 750, 875}));
    std::set<int> twoPointFive;
    for (int t = 0; t < 1000; t += 25) twoPointFive.insert(t);
    EXPECT_EQ(endingsOnStep(ChannelStep::TwoPointFiveKhz), twoPointFive);
    const std::set<int> sixPointTwoFive{0,   62,  63,  125, 187, 188, 250, 312, 313, 375, 437, 438,
                                        500, 562, 563, 625, 687, 688, 750, 812, 813, 875, 937, 938};
    EXPECT_EQ(endingsOnStep(ChannelStep::SixPointTwoFiveKhz), sixPointTwoFive);
    std::set<int> fiveOrSixPointTwoFive = fiveKhzEndings();
    fiveOrSixPointTwoFive.insert(sixPointTwoFive.begin(), sixPointTwoFive.end());
    EXPECT_EQ(endingsOnStep(ChannelStep::FiveOrSixPointTwoFiveKhz), fiveOrSixPointTwoFive);
    EXPECT_EQ(endingsOnStep(ChannelStep::None).size(), 1000u);
}

// The 5-kHz raster and, rounded from the last three digits, the 6.25-kHz raster with a
// neighbour either side: 40 endings besides the 5-kHz ones.
TEST(ChannelStep, FiveOrRoundedSixPointTwoFiveTakesTheRoundedEndings) {
    std::set<int> expected = fiveKhzEndings();
    for (int t : {0,   1,   62,  63,  124, 125, 126, 187, 188, 249, 250, 251, 312, 313,
                  374, 375, 376, 437, 438, 499, 500, 501, 562, 563, 624, 625, 626, 687,
                  688, 749, 750, 751, 812, 813, 874, 875, 876, 937, 938, 999})
        expected.insert(t);
    EXPECT_EQ(endingsOnStep(ChannelStep::FiveOrRoundedSixPointTwoFiveKhz), expected);
}

TEST(ChannelFit, ReceiveFirstLimitsBeforeStep) {
    const BandCheck band{{1280000, 1839950}, ChannelStep::FiveKhz};
    EXPECT_EQ(channelFit(band, 0, 0), "OK");
    EXPECT_EQ(channelFit(band, 1280000, 1839950), "OK");
    EXPECT_EQ(channelFit(band, 1279999, 1500025), "Range error");
    EXPECT_EQ(channelFit(band, 1500025, 1900000), "Inc error");
    EXPECT_EQ(channelFit(band, 1500000, 1900000), "Range error");
    EXPECT_EQ(channelFit(std::nullopt, 1500000, 0), "Range error");
    EXPECT_EQ(frequencyFit(std::nullopt, 0), FrequencyFit::Fits);
}

}  // namespace
}  // namespace tavo::shell
