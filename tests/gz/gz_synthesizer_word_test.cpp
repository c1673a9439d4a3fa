// The GZ synthesizer words: the worked words, their stored forms, and every channel frequency
// of both ranges back as itself.
#include "gz/gz_synthesizer_word.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tavo::gz {
namespace {

struct WordCase {
    const char* name;
    WordDirection direction;
    float frequency;
    SynthesizerWord word;
    std::pair<int, int> stored;
};

void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }

class GzWordExamples : public ::testing::TestWithParam<WordCase> {};

TEST_P(GzWordExamples, AreMadeStoredAndReadBack) {
    const WordCase& c = GetParam();
    const SynthesizerWord word = synthesizerWord(c.direction, c.frequency);
    EXPECT_EQ(word.high, c.word.high);
    EXPECT_EQ(word.low, c.word.low);
    const auto [first, second] = storedBytes(word);
    EXPECT_EQ(first, c.stored.first);
    EXPECT_EQ(second, c.stored.second);
    EXPECT_EQ(wordOfStoredBytes(first, second), word);
    EXPECT_LE(std::fabs(wordFrequency(c.direction, word) - c.frequency), 1.0f);
}

constexpr auto Rx = WordDirection::Receive, Tx = WordDirection::Transmit;

INSTANTIATE_TEST_SUITE_P(
    Worked, GzWordExamples,
    ::testing::Values(
        // 22034 (5612h), 6.25 kHz.
        WordCase{"SixPointTwoFiveKhz", Rx, 1484625, {0x56, 0x12}, {0x48, 0x6A}},
        // 34288 (85F0h), UHF.
        WordCase{"Uhf", Rx, 4500000, {0x85, 0xF0}, {0x0B, 0xE1}},
        // 27452 (6B3Ch), 5 kHz: h 2Bh.
        WordCase{"FiveKhz", Rx, 1480000, {0x2B, 0x3C}, {0x3C, 0xD4}},
        // 20479.98 is 5000h once rounded; split first it gave a low byte of 256.
        WordCase{"RoundedBeforeTheSplit", Rx, 1387499, {0x50, 0x00}, {0x00, 0x0A}},
        // The transmit forms have no receive offset: 36000 (8CA0h), and 29992 (7528h).
        WordCase{"UhfTransmit", Tx, 4500000, {0x8C, 0xA0}, {0x19, 0x41}},
        WordCase{"FiveKhzTransmit", Tx, 1500000, {0x35, 0x28}, {0x14, 0xAC}}),
    [](const ::testing::TestParamInfo<WordCase>& param) { return std::string(param.param.name); });

TEST(GzSynthesizerWord, NoFrequencyAndThreeHundredMegahertzGiveTheEmptyWord) {
    for (const float f : {0.0f, 3000000.0f}) {
        EXPECT_TRUE(synthesizerWord(Rx, f).empty()) << f;
        EXPECT_TRUE(synthesizerWord(Tx, f).empty()) << f;
    }
    EXPECT_EQ(wordFrequency(Rx, {}), 0);
    EXPECT_EQ(storedBytes({}), (std::pair<std::uint8_t, std::uint8_t>{0, 0}));
}

// A divider past the word wraps: 200.0000 MHz would reach the radio as 118.0800 MHz.
TEST(GzSynthesizerWord, ADividerPastTheWordWraps) {
    EXPECT_EQ(wordFrequency(Tx, synthesizerWord(Tx, 2000000)), 1180800);
}

// Every word comes back from its stored form, in the form its bytes show.
TEST(GzSynthesizerWord, EveryWordComesBackFromItsStoredBytes) {
    for (int high = 0; high < 256; ++high) {
        for (int low = 0; low < 256; ++low) {
            const SynthesizerWord word{static_cast<std::uint8_t>(high), static_cast<std::uint8_t>(low)};
            const auto [first, second] = storedBytes(word);
            ASSERT_EQ(wordOfStoredBytes(first, second), word) << high << " " << low;
            ASSERT_EQ((second & 1) != 0, word.uhf()) << high << " " << low;
        }
    }
}

struct Band {
    const char* name;
    double first, last, step;  // 100-Hz units
};

void PrintTo(const Band& b, std::ostream* os) { *os << b.name; }

class GzWordsOfABand : public ::testing::TestWithParam<Band> {};

// Both directions, every channel of the band's raster: the word reads back within one unit
// (a 6.25-kHz channel lies between two units), except the transmit word of 163.8800 MHz,
// whose divider 8000h is stored as the empty word.
TEST_P(GzWordsOfABand, ReadBackAsTheirFrequency) {
    const Band& b = GetParam();
    for (double exact = b.first; exact <= b.last; exact += b.step) {
        const float f = static_cast<float>(std::floor(exact + 0.5));
        for (const WordDirection direction : {Rx, Tx}) {
            const SynthesizerWord word = synthesizerWord(direction, f);
            if (direction == Tx && f == 1638800) {
                ASSERT_TRUE(word.empty());
                continue;
            }
            ASSERT_LE(std::fabs(wordFrequency(direction, word) - f), 1.0f) << f << (direction == Rx ? " rx" : " tx");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, GzWordsOfABand,
                         ::testing::Values(Band{"Vhf5Khz", 1340000, 1740000, 50},
                                           Band{"Vhf6Point25Khz", 1340000, 1740000, 62.5},
                                           Band{"Uhf12Point5Khz", 3100000, 5120000, 125}),
                         [](const ::testing::TestParamInfo<Band>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tavo::gz
