#pragma once
// The rule of the cell editor that needs no screen: how a typed digit changes a tone code.
#include <string>

namespace tavo::gz {

// A digit typed into a tone cell: the units digit moves to the tens and the digit takes the
// units; a code that would pass 50 starts again with the digit alone.
std::string toneDigitsAfter(const std::string& digits, char digit);

}  // namespace tavo::gz
