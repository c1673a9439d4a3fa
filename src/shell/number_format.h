#pragma once
// Numbers as the programs write them.
#include <string>

namespace tavo::shell {

// A frequency in 100-Hz units as a blank, three digits of MHz, a point and four digits.
std::string formatFrequency(float frequency);
// The shortest decimal text of a single-precision value, at most 7 significant digits,
// without a 0 before the point of a value between -1 and 1.
std::string numberToText(float value);

}  // namespace tavo::shell
