/*
 * Types characters one at a time through the digit-entry functions and compares both the digit
 * string and the entry position they leave, since the next key depends on the two together. Tone
 * codes and plain digit fields run from tables of cases; the tone backspace and the four-place
 * DTMF field are checked by chains of direct calls.
 */
#include "qd/qd_cell_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/digit_field_keys.h"

namespace tavo::qd {
namespace {

struct EntryCase {
    const char* digits;
    std::int16_t position;
    const char* typed;
    const char* expectedDigits;
    std::int16_t expectedPosition;
};

TEST(ToneEntry, CalculatorFromTheRightAndFromTheLeftAfterDel) {
    // At position 3 digits shift in from the right: 005 and 1 give 051, then 2 would give 512,
    // which is too high, so its leading digit becomes 0 and 012 remains. At position 0 they fill
    // from the left: 5 would give 500, so it lands one place further on, as 050 with position 2.
    const EntryCase cases[] = {
        {"005", 3, "1", "051", 3}, {"005", 3, "12", "012", 3}, {"005", 3, "123", "123", 3},
        {"118", 3, "9", "189", 3},   // the trial 198 is above the highest code
        {"018", 3, "9", "189", 3},   {"017", 3, "9", "179", 3},  {"000", 3, "999", "099", 3},
        {"000", 0, "5", "050", 2},   {"000", 0, "52", "052", 3}, {"000", 0, "1", "100", 1},
        {"000", 0, "18", "180", 2},  {"000", 0, "0", "000", 1},  {"052", 3, "", "052", 3},
    };
    for (const EntryCase& c : cases) {
        std::string digits = c.digits;
        std::int16_t position = c.position;
        for (const char* k = c.typed; *k; ++k) enterToneDigit(digits, position, *k);
        EXPECT_EQ(digits, c.expectedDigits) << c.digits << " at " << c.position << " + " << c.typed;
        EXPECT_EQ(position, c.expectedPosition) << c.digits << " at " << c.position << " + " << c.typed;
    }
}

TEST(DigitEntry, OverwritesFromTheLeftAndIgnoresDigitsPastTheLast) {
    // A position at or past the length changes neither value: "0" at position 1 is still "0" after
    // a 7.
    const EntryCase cases[] = {
        {"0000000", 0, "152", "1520000", 3},       {"0000000", 0, "1520000", "1520000", 7},
        {"0000000", 0, "15200009", "1520000", 7},  {"1520000", 3, "4625", "1524625", 7},
        {"0", 0, "7", "7", 1},                     {"0", 1, "7", "0", 1},
        {"0000000", 9, "1", "0000000", 9},        // a position carried over from elsewhere
    };
    for (const EntryCase& c : cases) {
        std::string digits = c.digits;
        std::int16_t position = c.position;
        for (const char* k = c.typed; *k; ++k) enterDigit(digits, position, *k);
        EXPECT_EQ(digits, c.expectedDigits) << c.digits << " + " << c.typed;
        EXPECT_EQ(position, c.expectedPosition) << c.digits << " + " << c.typed;
    }
}

// Backspace in a tone cell, as the cell editor has it: a code field of three digits.
std::string shiftToneRight(const std::string& digits) {
    // Offers the members the template is given to work with: the nested EditDigits and a show()
    // that does nothing here.
    struct ToneEdit {
        struct {
            std::string EditDigits;
        } program;
        void show() {}
    } edit{{digits}};
    shell::backspaceInCode<ToneEdit, 3>(edit, "\b");
    return edit.program.EditDigits;
}

TEST(ToneEntry, BackspaceShiftsTheCodeRight) {
    EXPECT_EQ(shiftToneRight("123"), "012");
    EXPECT_EQ(shiftToneRight("012"), "001");
    EXPECT_EQ(shiftToneRight("001"), "000");
}

TEST(DtmfField, EntersFromTheRightAndIsStoredLeftAligned) {
    std::string field = rightAligned("    ", 4);
    // Each push drops the leftmost character, so the fifth one turns 1234 into 2345.
    for (char c : std::string("12345")) field = pushDtmfCharacter(field, c);
    EXPECT_EQ(field, "2345");
    field = dropLastDtmfCharacter(field);
    EXPECT_EQ(field, " 234");
    EXPECT_EQ(leftAligned(field, 4), "234 ");
    EXPECT_EQ(pushDtmfCharacter(rightAligned("#1  ", 4), '*'), " #1*");
    EXPECT_EQ(rightAligned("12  ", 4), "  12");
    EXPECT_EQ(leftAligned("    ", 4), "    ");
    EXPECT_EQ(dropLastDtmfCharacter("    "), "    ");
}

}  // namespace
}  // namespace tavo::qd
