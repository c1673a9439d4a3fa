#pragma once
// The standard tones and codes that the programs' tone tables are made of.
#include <array>
#include <vector>

namespace tavo::shell {

// The 50 CTCSS tones (Hz) in the order of the tone codes: the 38 of the basic set from 67 Hz
// up, then 12 more.
const std::array<float, 50>& ctcssTones();
// The 104 standard DCS codes in ascending order, each kept as its three octal digits read as
// decimal (023 is 23).
const std::array<float, 104>& dcsCodes();

// What a tone table holds for a tone code taken to the nearest whole number; 0 for a code
// outside the table, which only a damaged image or file can bring.
float toneValue(const std::vector<float>& toneTable, float code);

}  // namespace tavo::shell
