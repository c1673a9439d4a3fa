/*
 * Applies one typed key to the text of a cell under edit: a digit overwrites the place at the
 * position, a tone code is held to 189, and DTMF characters enter from the right. The functions
 * keep no state; the caller owns text and position. The DTMF functions right-align their input
 * first, so they also accept the left-aligned stored form.
 */
#include "qd/qd_cell_entry.h"

#include "qd/qd_program.h"
#include "shell/number_format.h"

namespace tavo::qd {

using shell::valueOfDigits;

void enterDigit(std::string& editDigits, std::int16_t& editPosition, char digit) {
    if (editPosition < 0 || static_cast<std::size_t>(editPosition) >= editDigits.size()) return;
    editDigits[static_cast<std::size_t>(editPosition)] = digit;
    ++editPosition;
}

void enterToneDigit(std::string& editDigits, std::int16_t& editPosition, char digit) {
    editDigits.resize(3, '0');
    std::string trial = editDigits;
    trial[1] = digit;
    if (valueOfDigits(trial) > kToneCodes) {
        editDigits = "189";
        return;
    }
    if (editPosition == 3) {
        // From 123 the key 4 gives 234, whose hundreds digit then drops to leave 034; the position
        // stays at 3.
        editDigits = editDigits.substr(1) + digit;
        if (editDigits[0] > '1') editDigits[0] = '0';
        if (valueOfDigits(editDigits) > kToneCodes) editDigits = "189";
        return;
    }
    // enterDigit below writes the digit into the tens place once more and moves the position to 2,
    // so 5 gives 050 and a following 7 gives 057.
    if (editPosition == 0 && digit >= '2' && digit <= '9') {
        editDigits = std::string("0") + digit + "0";
        editPosition = 1;
    }
    enterDigit(editDigits, editPosition, digit);
}

std::string pushDtmfCharacter(const std::string& field, char character) {
    return rightAligned(field, 4).substr(1) + character;
}

std::string dropLastDtmfCharacter(const std::string& field) {
    return " " + rightAligned(field, 4).substr(0, 3);
}

std::string rightAligned(const std::string& field, std::size_t width) {
    const std::size_t last = field.find_last_not_of(' ');
    const std::string text = last == std::string::npos ? "" : field.substr(0, last + 1);
    return text.size() >= width ? text.substr(text.size() - width) : std::string(width - text.size(), ' ') + text;
}

std::string leftAligned(const std::string& field, std::size_t width) {
    const std::size_t first = field.find_first_not_of(' ');
    std::string text = first == std::string::npos ? "" : field.substr(first);
    text.resize(width, ' ');
    return text;
}

}  // namespace tavo::qd
