/*
 * Checks a formatter that fills a template with numbers and texts, in the manner of BASIC's PRINT
 * USING. Tables of single numbers cover width, rounding and overflow; the tests after them cover
 * text fields, literal characters and what happens when values and fields differ in number.
 */
#include "platform/using_format.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <stdexcept>

namespace tavo::platform {
namespace {

struct NumberCase {
    const char* pattern;
    double value;
    const char* expected;
};

// GoogleTest finds this by the argument's type and shows a failed case as its pattern and value
// instead of raw bytes.
void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << '"' << c.pattern << "\" with " << c.value;
}

class UsingNumberTest : public ::testing::TestWithParam<NumberCase> {};

// A case's name spells its pattern and value: '9' for a digit position, 'p' for the point,
// 'b' for a blank, 'm' for a minus ("999p9999_146p52" is "###.####" with 146.52).
std::string caseName(const ::testing::TestParamInfo<NumberCase>& info) {
    std::ostringstream value;
    value << info.param.value;
    std::string name;
    // GoogleTest accepts only letters, digits and underscores in a name, and no name twice in one
    // suite. The stream writes six significant digits, so values that differ only beyond those
    // would clash under the same pattern.
    for (const char c : std::string(info.param.pattern) + "_" + value.str()) {
        switch (c) {
        case '#': name += '9'; break;
        case '.': name += 'p'; break;
        case ' ': name += 'b'; break;
        case '-': name += 'm'; break;
        default: name += c;
        }
    }
    return name;
}

TEST_P(UsingNumberTest, FormatsOneNumber) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(formatUsing(c.pattern, {c.value}), c.expected);
}

// Blanks fill unused integer positions, zeros fill unused decimals. A minus sign uses up a
// position, and a point at the end of a field is printed even with no decimals behind it.
INSTANTIATE_TEST_SUITE_P(RightAligned, UsingNumberTest, ::testing::Values(
    NumberCase{"##", 7, " 7"},
    NumberCase{"##", 0, " 0"},
    NumberCase{"##", 99, "99"},
    NumberCase{"###", 165, "165"},
    NumberCase{"  #", 3, "  3"},
    NumberCase{" ##", 2, "  2"},
    NumberCase{"#", 4, "4"},
    NumberCase{"#.#", 0.5, "0.5"},
    NumberCase{"#.#", 4, "4.0"},
    NumberCase{"###.####", 146.52, "146.5200"},
    NumberCase{"###.####", 0, "  0.0000"},
    NumberCase{"###.####", 30.0125, " 30.0125"},
    NumberCase{"####", -12, " -12"},
    NumberCase{"##.", 12, "12."}), caseName);

INSTANTIATE_TEST_SUITE_P(NoIntegerPositions, UsingNumberTest, ::testing::Values(
    NumberCase{".##", 0.55, ".55"},
    NumberCase{".##", 0.8, ".80"},
    NumberCase{".##", 0, ".00"},
    NumberCase{".#", 0.5, ".5"},
    NumberCase{"#.#", -0.5, "-.5"}), caseName);  // the sign takes the place of the zero

// Halves go away from zero, judged by the decimal value meant and not the binary one stored.
// 146.525f is really about 146.524994, so rounding the stored value exactly would give 146.52.
// Width is checked after rounding: 9.96 becomes 10.0, which no longer fits "#.#".
INSTANTIATE_TEST_SUITE_P(Rounding, UsingNumberTest, ::testing::Values(
    NumberCase{"#.#", 0.25, "0.3"},
    NumberCase{"#.#", 0.24, "0.2"},
    NumberCase{"#.#", 0.15, "0.2"},   // 0.15 is a little less in binary
    NumberCase{"#.##", 2.675, "2.68"},
    NumberCase{"##", 2.5, " 3"},
    NumberCase{"##", -2.5, "-3"},
    NumberCase{"##", 0.4, " 0"},
    NumberCase{"##", -0.4, " 0"},     // no "-0"
    NumberCase{"#.#", 9.96, "%10.0"},  // rounding carries into a new digit
    NumberCase{".##", 0.996, "%1.00"},
    NumberCase{"###.##", static_cast<double>(146.525f), "146.53"}), caseName);  // single precision value

// A number that does not fit is printed in full behind a '%', never cut. The sign counts too, so
// -10 is too wide for "##". Literal blanks before the field stay in front of the '%'.
INSTANTIATE_TEST_SUITE_P(TooWide, UsingNumberTest, ::testing::Values(
    NumberCase{"##", 255, "%255"},
    NumberCase{"#", 10, "%10"},
    NumberCase{"##", -10, "%-10"},
    NumberCase{"#", -1, "%-1"},
    NumberCase{".##", 1, "%1.00"},
    NumberCase{"#.#", 12.25, "%12.3"},
    NumberCase{"###.####", 1465.2, "%1465.2000"},
    NumberCase{"      ##", 255, "      %255"}), caseName);

TEST(UsingFormatTest, TextFieldTakesTheWholeText) {
    // The text keeps its own length, trailing blanks included, and what follows moves along. The
    // blank before 67.0 comes from the unused third position of "###.#".
    EXPECT_EQ(formatUsing("&###.#    ", {"(CTCSS)", 67.0}), "(CTCSS) 67.0    ");
    EXPECT_EQ(formatUsing("&###      ", {"(DCS)  ", 23.0}), "(DCS)   23      ");
    EXPECT_EQ(formatUsing("&    ", {"(EXT)  "}), "(EXT)      ");
    EXPECT_EQ(formatUsing(" Off-Hook Scan               =     &", {"Y"}),
              " Off-Hook Scan               =     Y");
    EXPECT_EQ(formatUsing("[&]", {""}), "[]");
}

TEST(UsingFormatTest, FullStopBesideNoDigitPositionIsLiteral) {
    EXPECT_EQ(formatUsing(" Zendral (TM) chan. =    ##", {12.0}), " Zendral (TM) chan. =    12");
    EXPECT_EQ(formatUsing(" Zendral (TM) chan. =    ##", {255.0}), " Zendral (TM) chan. =    %255");
    EXPECT_EQ(formatUsing("Delay = #. sec.", {3.0}), "Delay = 3. sec.");
    EXPECT_EQ(formatUsing("a.b", {}), "a.b");
}

TEST(UsingFormatTest, FieldsTakeTheValuesInOrder) {
    EXPECT_EQ(formatUsing("Chan(s) ## Out of Range #  ", {7.0, 2.0}), "Chan(s)  7 Out of Range 2  ");
    EXPECT_EQ(formatUsing("## &  ###.####  &", {3.0, "ALPHA   ", 146.52, "(NONE)"}),
              " 3 ALPHA     146.5200  (NONE)");
}

TEST(UsingFormatTest, OutputStopsAtTheFirstFieldWithoutAValue) {
    EXPECT_EQ(formatUsing(" TX Time-Out Timer           =    ## Minutes", {2.0}),
              " TX Time-Out Timer           =     2 Minutes");
    // Literal text is printed up to the field that lacks a value, so " B " still appears but " C"
    // does not.
    EXPECT_EQ(formatUsing("A ## B ## C", {1.0}), "A  1 B ");
    EXPECT_EQ(formatUsing("x=##", {}), "x=");
}

TEST(UsingFormatTest, MoreValuesThanFieldsReuseTheTemplate) {
    // The template starts again only while values are left; after the third value its comma is
    // printed and the output ends.
    EXPECT_EQ(formatUsing("##,", {1.0, 2.0, 3.0}), " 1, 2, 3,");
    EXPECT_EQ(formatUsing("<##>", {1.0, 22.0}), "< 1><22>");
}

TEST(UsingFormatTest, AnUnderscorePrintsTheNextCharacterAsItStands) {
    EXPECT_EQ(formatUsing("###.#### _._._._._.  &", {146.52, "X"}), "146.5200 .....  X");
    // The escaped '#' and '&' are no fields and take no value, so 7 goes to "##".
    EXPECT_EQ(formatUsing("_#_&##", {7.0}), "#& 7");
    EXPECT_EQ(formatUsing("a_", {}), "a_");  // nothing behind it to print
}

TEST(UsingFormatTest, ValueOfTheWrongKindIsRefused) {
    // A string of digits is not converted: the kind of value must match the kind of field.
    EXPECT_THROW(formatUsing("##", {"12"}), std::invalid_argument);
    EXPECT_THROW(formatUsing("&", {12.0}), std::invalid_argument);
}

}  // namespace
}  // namespace tavo::platform
