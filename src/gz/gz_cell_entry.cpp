/*
 * Works out the text a tone cell holds after one more digit is typed.
 */
#include "gz/gz_cell_entry.h"

#include "gz/gz_program.h"
#include "shell/number_format.h"

namespace tavo::gz {

std::string toneDigitsAfter(const std::string& digits, char digit) {
    const std::string shifted = (digits.empty() ? std::string() : digits.substr(digits.size() - 1)) + digit;
    // From "23" a 4 gives "34"; from "26" a 1 gives 61, past 50, so "1" remains.
    if (shell::valueOfDigits(shifted) > static_cast<float>(kToneCodes)) return std::string(1, digit);
    return shifted;
}

}  // namespace tavo::gz
