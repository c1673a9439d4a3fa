// The synthesizer words of the VKN radios: the dividers of the worked examples, both byte
// orders, and that every frequency a range's check admits reads back as itself.
#include "vkn/vkn_synthesizer_word.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "shell/frequency_check.h"
#include "shell/synthesizer_word_bits.h"
#include "vkn/vkn_band_plan.h"

namespace tavo::vkn {
namespace {

using Bytes = std::pair<std::uint8_t, std::uint8_t>;

struct WordCase {
    const char* name;
    WordDirection direction;
    int range;
    float frequency;
    SynthesizerWord word;  // flag bits clear but the range-2 5-kHz bit
    Bytes stored;
    float readBack;
};

void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }

class VknWordExamples : public ::testing::TestWithParam<WordCase> {};

TEST_P(VknWordExamples, PackStoreAndReadBack) {
    const WordCase& c = GetParam();
    const SynthesizerWord word = synthesizerWord(c.direction, c.range, c.frequency);
    EXPECT_EQ(word, c.word);
    EXPECT_EQ(storedBytes(c.range, word), c.stored);
    EXPECT_EQ(wordOfStoredBytes(c.range, c.stored.first, c.stored.second), word);
    EXPECT_EQ(wordFrequency(c.direction, c.range, word), c.readBack);
}

constexpr auto Rx = WordDirection::Receive;
constexpr auto Tx = WordDirection::Transmit;

INSTANTIATE_TEST_SUITE_P(
    Worked, VknWordExamples,
    ::testing::Values(
        // N = 25712: H0 = 64h (bits 0-5: 24h), L = 70h; reversed 70h, 24h.
        WordCase{"Range1Receive150", Rx, 1, 1500000, {0x24, 0x70}, {0x0E, 0x24}, 1500000},
        // N = 30992: H0 = 79h, L = 10h.
        WordCase{"Range1Transmit155", Tx, 1, 1550000, {0x39, 0x10}, {0x08, 0x9C}, 1550000},
        // N = 33200 = 81B0h, rotated left by two with the wrapped bits swapped.
        WordCase{"Range3Receive460", Rx, 3, 4600000, {0x01, 0xB0}, {0x06, 0xC0}, 4600000},
        // N = 20568.992 rounds to 20569 (H0 80, L 89) and reads back half a unit up.
        WordCase{"Range2SixPointTwoFive", Rx, 2, 1500062, {0x10, 0x59}, {0x9A, 0x08}, 1500063},
        WordCase{"Range2FiveKhzSetsBit7", Rx, 2, 1500000, {0xA4, 0x70}, {0x0E, 0x25}, 1500000},
        // The word of 0: N = -4288 (L = 40h) and N = -8 (H0 = -1: 3Fh, L = F8h).
        WordCase{"Range1ReceiveOfZero", Rx, 1, 0, {0x2F, 0x40}, {0x02, 0xF4}, 1638400},
        WordCase{"Range1TransmitOfZero", Tx, 1, 0, {0x3F, 0xF8}, {0x1F, 0xFC}, 1638400},
        // A transmit frequency past what the word holds wraps into another one.
        WordCase{"Range2TransmitWraps", Tx, 2, 2000000, {0x9C, 0x38}, {0x1C, 0x39}, 1180800}),
    [](const ::testing::TestParamInfo<WordCase>& param) { return std::string(param.param.name); });

// Range 2, 6.25 kHz: for these frequencies N = f x 160 / 10000 - 3432 lies within half a unit
// below a multiple of 256. Split before rounding, the low byte would come out as 256.
TEST(VknWord, TheDividerIsRoundedBeforeItIsSplit) {
    std::vector<float> nearSplit;
    for (float g = 1360000; g < 1740000; ++g) {
        const double n = static_cast<double>(g) * 160 / 10000 - 3432;
        const double fraction = n - 256 * std::floor(n / 256);
        if (fraction >= 255.5) nearSplit.push_back(g);
    }
    ASSERT_FALSE(nearSplit.empty());
    for (float g : nearSplit) {
        const SynthesizerWord word = synthesizerWord(Rx, 2, g);
        const double n = std::floor(static_cast<double>(g) * 160 / 10000 - 3432 + 0.5);
        EXPECT_EQ(word.low, 0) << g;
        EXPECT_EQ(word.high, static_cast<int>(n / 256) & 0x3F) << g;
    }
}

TEST(VknWord, BothByteOrdersGiveBackEveryWord) {
    for (int range : {1, 2, 3}) {
        for (int high = 0; high < 256; ++high) {
            for (int low = 0; low < 256; ++low) {
                const SynthesizerWord word{static_cast<std::uint8_t>(high), static_cast<std::uint8_t>(low)};
                const auto [first, second] = storedBytes(range, word);
                ASSERT_EQ(wordOfStoredBytes(range, first, second), word) << range << " " << high << " " << low;
            }
        }
    }
    EXPECT_EQ(shell::reversedBits(0x01), 0x80);
    EXPECT_EQ(shell::reversedBits(0x70), 0x0E);
}

// Every frequency on a range's steps inside its limits, as the range's check admits them.
std::vector<float> admittedFrequencies(std::int16_t range) {
    const shell::BandCheck band = *vknBandPlan().oneChannelCheck(range);
    const shell::FrequencyLimits limits = band.limits;
    std::vector<float> frequencies;
    const auto add = [&](double f) {
        const float rounded = static_cast<float>(std::floor(f + 0.5));
        if (rounded < static_cast<float>(limits.lowest) || rounded > static_cast<float>(limits.highest)) return;
        if (shell::channelFit(band, rounded, 0) == "OK") frequencies.push_back(rounded);
    };
    const double step = range == 3 ? 125 : 50;
    for (double f = limits.lowest; f <= limits.highest; f += step) add(f);
    if (range == 2) {
        for (double f = limits.lowest; f <= limits.highest; f += 62.5)
            for (int near : {-1, 0, 1}) add(f + near);
    }
    return frequencies;
}

TEST(VknWord, EveryAdmittedFrequencyReadsBackAsItself) {
    for (const std::int16_t range : {std::int16_t{1}, std::int16_t{2}, std::int16_t{3}}) {
        const std::vector<float> frequencies = admittedFrequencies(range);
        ASSERT_GT(frequencies.size(), 8000u) << range;
        for (float f : frequencies) {
            for (WordDirection direction : {Rx, Tx}) {
                const float back = wordFrequency(direction, range, synthesizerWord(direction, range, f));
                ASSERT_TRUE(shell::readsBackAs(f, back)) << "range " << range << " " << f << " -> " << back;
            }
        }
    }
}

}  // namespace
}  // namespace tavo::vkn
