#pragma once
// The rules of the cell editor that need no screen: how a typed digit changes a tone code,
// and what a tone code stands for.
#include <string>

namespace tavo::vkn {

// A digit typed into a tone cell: the three digits shift left and take it on the right; when
// that code would pass the limit, the hundreds digit becomes 0 instead.
std::string toneDigitsAfter(const std::string& digits, char digit, int limit);

// "(CTCSS)" for codes 1-38, "(DCS)" for 40-143, "(EXT.)" for 144-160, else "(NONE)".
std::string toneKind(float code);

}  // namespace tavo::vkn
