#pragma once
// The standard tones and codes that the programs' tone tables are made of.
#include <array>

namespace tavo::shell {

// The 50 CTCSS tones (Hz) in the order of the tone codes: the 38 of the basic set from 67 Hz
// up, then 12 more.
const std::array<float, 50>& ctcssTones();
// The 104 standard DCS codes in ascending order, each kept as its three octal digits read as
// decimal (023 is 23).
const std::array<float, 104>& dcsCodes();

}  // namespace tavo::shell
