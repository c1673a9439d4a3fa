#pragma once
// Numbers as the programs write them.
#include <string>

namespace tavo::shell {

// A frequency in 100-Hz units as a blank, three digits of MHz, a point and four digits.
std::string formatFrequency(float frequency);
// The shortest decimal text of a single-precision value, at most 7 significant digits,
// without a 0 before the point of a value between -1 and 1.
std::string numberToText(float value);

// The digits a cell editor works on: the value's text, left-padded with zeros and cut to its
// last `width` characters (1462500 and 7 give 1462500, 23 and 3 give 023).
std::string digitsOfValue(float value, std::size_t width);
// The number a text of digits stands for (0 when it holds none).
float valueOfDigits(const std::string& digits);

}  // namespace tavo::shell
