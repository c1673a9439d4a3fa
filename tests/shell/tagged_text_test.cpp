/*
 * Checks how values are read from text files made of lines with a bracketed tag. A lookup by tag
 * gives a line or nothing, and the readers for numbers, flag letters and tone codes then work from
 * that line, mostly from its end; memo text is fetched by tag directly. Input that can't be read
 * gives zero or an empty text.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "shell/tagged_text.h"

namespace tavo::shell {
namespace {

// The first flag makes a quote and comma end the search for a number, the second drops a percent
// sign in front of it.
constexpr NumberRule kPlain{true, false}, kNoQuoteStop{false, false}, kPercent{true, true};

TEST(TaggedText, TheNumberAtTheEndOfTheTagsLine) {
    struct Case {
        const char* what;
        std::string text, tag;
        NumberRule rule;
        double number;
    };
    // The number is looked for behind a blank, which is why [X]42 gives 0. A line ends at CR LF,
    // so with LF alone the line of [X] runs on into [B] and its last number, 9, is taken.
    const Case cases[] = {
        {"a quoted value field", R"("[TOT]     "," Time-Out Timer              =","      65")", "[TOT]", kPlain, 65},
        {"a channel value", R"("[RF01]    "," Receive  Freq  for channel 01"," =      ", 146.5200)", "[RF01]", kPlain, 146.52},
        {"after a quote and comma", R"("[RF01]    "," =      ",146.52)", "[RF01]", kPlain, 0},
        {"the quote and comma passed", R"([LL01] 7",5)", "[LL01]", kNoQuoteStop, 7},
        {"the quote and comma kept", R"([LL01] 7",5)", "[LL01]", kPlain, 0},
        {"a percent dropped", "[ZL] %255", "[ZL]", kPercent, 255},
        {"a percent kept", "[ZL] %255", "[ZL]", kPlain, 0},
        {"sign, digits and one point", "[X] -3.5.7x", "[X]", kPlain, -3.5},
        {"no number", "[X] abc", "[X]", kPlain, 0},
        {"no blank behind the tag", "[X]42", "[X]", kPlain, 0},
        {"its own line of several", "[A] 1\r\n[X] 2\r\n[B] 3\r\n", "[X]", kPlain, 2},
        {"the first of two", "[X] 4\r\n[X] 5\r\n", "[X]", kPlain, 4},
        {"a last line without its line end", "[A] 1\r\n[X] 66", "[X]", kPlain, 66},
        {"a line end of LF alone is no line end", "[X] 8\n[B] 9\r\n", "[X]", kPlain, 9},
        {"absent", "[A] 1\r\n", "[X]", kPlain, 0},
    };
    for (const Case& c : cases) {
        const TaggedText text(c.text);
        // The result of the lookup is passed on unchecked because number accepts a missing line
        // and gives 0 for it.
        EXPECT_DOUBLE_EQ(text.number(text.find(c.tag), c.rule), c.number) << c.what;
    }
}

TEST(TaggedText, LettersNearTheLineEnd) {
    struct Case {
        const char* what;
        std::string text;
        std::ptrdiff_t offset;
        char letter;
        bool holds;
    };
    // The offset counts from the line end, so -10 still finds a letter ten places before the CR
    // but not one eleven places before it. The stretch searched can reach past the line end into
    // the next line, and it is cut off at either end of the text.
    const Case cases[] = {
        {"a flag in its value field", R"([X]       "," Beep Mode                   =","       N")", -10, 'N', true},
        {"eleven places back", "[X] N1234567890\r\n", -10, 'N', false},
        {"ten places back", "[X] N123456789\r\n", -10, 'N', true},
        {"a short line: back over the tag", "N[X]\r\n", -10, 'N', true},
        {"five places back", "[X] Y1234\r\n", -5, 'Y', true},
        {"six places back", "[X] Y12345\r\n", -5, 'Y', false},
        {"into the next line", "[X] N\r\nY", -5, 'Y', true},
        {"up to the end of the text", "[X] N", -5, 'Y', false},
    };
    for (const Case& c : cases) {
        const TaggedText text(c.text);
        const std::optional<TagLine> line = text.find("[X]");
        // Stops the test here if the tag is not found, since the next statement dereferences the
        // line.
        ASSERT_TRUE(line) << c.what;
        EXPECT_EQ(text.holdsNear(*line, c.offset, 10, c.letter), c.holds) << c.what;
    }
}

// In a]b"c", the closing quote and comma are dropped and the text starts behind the last quote
// left, giving c. A missing tag and an empty memo both give an empty text.
TEST(TaggedText, TheMemoTextOfATag) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("[MEMO1]   "," Memo field 1                =","Car 12")" "\r\n", "Car 12"},
        {"[MEMO1]Repeater 7\r\n[MEMO2]x\r\n", "Repeater 7"},
        {"[MEMO1]x,,\r\n", ""},
        {"[MEMO1]x,,", ""},
        {"[MEMO1]a]b\"c\",\r\n", "c"},
        {"[MEMO1]no line end", "no line end"},
        {"[MEMO2]only\r\n", ""},
    };
    for (const auto& [bytes, memo] : cases) EXPECT_EQ(TaggedText(bytes).memoText("[MEMO1]"), memo) << bytes;
}

TEST(TaggedText, ToneCodeByValueAmongTheKindsTheLineNames) {
    // The code is the index into this table. 23 stands at 3 and at 6 so that the kind named on the
    // line has to decide: DCS gives 3, while CTCSS, which covers 1 and 2, finds nothing and gives
    // 0.
    std::array<float, 8> table{0, 67, 71.9f, 23, 25, 0.05f, 23, 0};
    constexpr ToneKind kinds[] = {{"CTCSS", 1, 2}, {"DCS", 3, 4}, {"EXTRN", 5, 6}};
    const std::pair<std::string, float> cases[] = {
        {"[T] =CTCSS , 71.9", 2}, {"[T] =CTCSS , 71.8", 0}, {"[T] =DCS   , 23", 3},
        {"[T] =CTCSS , 23", 0},   {"[T] =EXTRN , .05", 5},   {"[T] =EXT   , .05", 0},
        // A line that names two kinds: the last equal code wins.
        {"[T] DCS EXTRN 23", 6},  {"[T] =DCS\r\nEXTRN 23", 0}, {"[T] =DCS , 1e999", 0},
    };
    for (const auto& [line, code] : cases) {
        const TaggedText text(line);
        EXPECT_EQ(text.toneCode(*text.find("[T]"), kPlain, kinds, table), code) << line;
    }
}

TEST(TaggedText, FrequencyUnitsWithinWhatACellHolds) {
    // One unit is 100 Hz, so 146.52 MHz becomes 1465200. 999.9999 is still accepted; 1000,
    // negative and infinite values give 0.
    const std::pair<double, float> cases[] = {
        {146.52, 1465200}, {999.9999, 9999999}, {146.52005, 1465200.5f}, {0, 0},
        {1000, 0},         {-146.5, 0},          {1e300, 0},              {std::numeric_limits<double>::infinity(), 0},
    };
    for (const auto& [megahertz, units] : cases) EXPECT_EQ(frequencyUnits(megahertz), units) << megahertz;
}

}  // namespace
}  // namespace tavo::shell
