/*
 * Checks the formatting helpers against exact strings, so that a change in rounding, padding or
 * leading zeros shows at once. A value and text pair serves both the free-form and the frequency
 * tests, and the last test also goes from digits back to a value.
 */
#include "shell/number_format.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tavo::shell {
namespace {

struct TextCase {
    float value;
    const char* text;
};

TEST(NumberToText, ShortestDecimalWithoutLeadingZeroOrBlanks) {
    const TextCase cases[] = {
        {1740000, "1740000"}, {67, "67"},     {71.9f, "71.9"},  {0.5f, ".5"},   {0.68f, ".68"},
        {0.096f, ".096"},     {2, "2"},       {1.3f, "1.3"},    {0, "0"},       {-2.5f, "-2.5"},
        {-0.5f, "-.5"},       {9999999, "9999999"}, {0.01f, ".01"}, {2.016f, "2.016"},
        {1234.567f, "1234.567"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(numberToText(c.value), c.text) << c.value;
}

// Seven significant digits survive and a zero fills the place behind them: 16777216 comes out as
// 16777220.
TEST(NumberToText, ValuesBeyondSevenDigitsKeepEveryPlaceInsteadOfAnExponent) {
    const TextCase cases[] = {
        {16777216, "16777220"}, {100000000, "100000000"}, {0.00001f, ".00001"}, {1e-7f, ".0000001"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(numberToText(c.value), c.text) << c.value;
}

// The value counts units of 100 Hz, so 1484625 splits into 148 and 4625, and both parts are padded
// with zeros.
TEST(FormatFrequency, BlankThreeDigitsOfMhzPointAndFourOfTheFraction) {
    const TextCase cases[] = {
        {1740000, " 174.0000"},   {1484625, " 148.4625"}, {0, " 000.0000"},   {5120000, " 512.0000"},
        {1350062, " 135.0062"},   {280000, " 028.0000"},  {9999999, " 999.9999"}, {1, " 000.0001"},
        // Rounded to whole 100-Hz units before the split.
        {1239999.6f, " 124.0000"}, {1239999.4f, " 123.9999"}, {1484625.5f, " 148.4626"},
        // Beyond 999.9999 MHz every digit of the MHz stays.
        {12345670, " 1234.5670"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(formatFrequency(c.value), c.text) << c.value;
}

TEST(EditDigits, ValueToPaddedDigitsAndBack) {
    // The width pads and cuts on the left: 23 in three places gives 023, while 1234 loses its
    // first digit and gives 234.
    const std::tuple<float, std::size_t, const char*> cases[] = {
        {1462500, 7, "1462500"}, {23, 3, "023"}, {0, 7, "0000000"}, {1, 1, "1"}, {1234, 3, "234"},
    };
    for (const auto& [value, width, digits] : cases) EXPECT_EQ(digitsOfValue(value, width), digits) << value;
    EXPECT_EQ(valueOfDigits("1520000"), 1520000.0f);
    EXPECT_EQ(valueOfDigits("051"), 51.0f);
    EXPECT_EQ(valueOfDigits(""), 0.0f);
}

}  // namespace
}  // namespace tavo::shell
