#pragma once
// Key handlers of the cell editors for a field of digits: the arrows over its places, and in
// a frequency Backspace and a typed digit, which keep the cell under edit (the edit's cell())
// in step with the digits.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/cell_edit.h"
#include "shell/number_format.h"

namespace tavo::shell {

// Digit places in a field. Backspace writes a 0 over the digit before the place and steps
// back onto it; a place carried over from a wider cell has no digit of its own here.
void eraseDigitBefore(std::string& editDigits, std::int16_t& editPosition);

// The digits of the field: its whole and fraction digits as showing the cell set them.
template <class Edit>
int fieldWidth(const Edit& edit) {
    return static_cast<int>(edit.program.IntDigits + edit.program.DecDigits);
}

// Left in a frequency: back one place; from the first place, or in an empty cell, the key
// goes to the menu.
template <class Edit>
AfterKey leftInFrequency(Edit& edit, const std::string&) {
    std::int16_t& place = edit.program.EditPosition;
    if (edit.cell() == 0 || place == 0) {
        place = 0;
        return AfterKey::EndEdit;
    }
    --place;
    edit.show();
    return AfterKey::GoOn;
}

// Right: on one place; from the last place (or, in a frequency, an empty cell) the key goes to
// the menu.
template <class Edit, bool emptyCellLeaves>
AfterKey rightInField(Edit& edit, const std::string&) {
    std::int16_t& place = edit.program.EditPosition;
    if ((emptyCellLeaves && edit.cell() == 0) || place >= fieldWidth(edit) - 1) {
        place = 0;
        return AfterKey::EndEdit;
    }
    ++place;
    edit.show();
    return AfterKey::GoOn;
}

template <class Edit>
AfterKey rightInFrequency(Edit& edit, const std::string& key) {
    return rightInField<Edit, true>(edit, key);
}

template <class Edit>
AfterKey rightInCode(Edit& edit, const std::string& key) {
    return rightInField<Edit, false>(edit, key);
}

// Backspace in a frequency: from a place up to `lastEmptyingPlace` the cell is emptied (its
// digits too, where `digitsEmptied`) and the edit ends; behind it a 0 goes over the digit
// before the place, the place steps back onto it, and the cell takes the digits.
template <class Edit, int lastEmptyingPlace, bool digitsEmptied>
AfterKey backspaceInFrequency(Edit& edit, const std::string&) {
    auto& p = edit.program;
    if (p.EditPosition <= lastEmptyingPlace) {
        if (digitsEmptied) p.EditDigits = "0";
        edit.cell() = 0;
        return AfterKey::EndEdit;
    }
    eraseDigitBefore(p.EditDigits, p.EditPosition);
    edit.cell() = valueOfDigits(p.EditDigits);
    return showField(edit);
}

// Backspace in a tone code of `digits` digits: the code shifts one digit to the right.
template <class Edit, std::size_t digits>
AfterKey backspaceInCode(Edit& edit, const std::string&) {
    edit.program.EditDigits = "0" + edit.program.EditDigits.substr(0, digits - 1);
    return showField(edit);
}

// A digit typed into a frequency takes the place and moves on; past the last place it is
// ignored.
template <class Edit>
AfterKey typeFrequencyDigit(Edit& edit, const std::string& key) {
    auto& p = edit.program;
    if (p.EditPosition < fieldWidth(edit)) {
        ++p.EditPosition;
        p.EditDigits[static_cast<std::size_t>(p.EditPosition - 1)] = key[0];
        edit.cell() = valueOfDigits(p.EditDigits);
    }
    edit.show();
    return AfterKey::GoOn;
}

}  // namespace tavo::shell
