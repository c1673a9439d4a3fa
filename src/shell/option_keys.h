#pragma once
// What the option keys of the configuration menus have in common: stepping through a cycle of
// values, toggling a Yes/No option and the two presses of the radio range key.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "shell/shell.h"

namespace tavo::shell {

// The value after current in a cycle; a value outside it (from a loaded image or an import)
// gives the cycle's first value. Values compare exactly, single precision included.
template <typename T, std::size_t N>
T nextInCycle(const std::array<T, N>& cycle, T current) {
    const auto at = std::find(cycle.begin(), cycle.end(), current);
    if (at == cycle.end() || std::next(at) == cycle.end()) return cycle.front();
    return *std::next(at);
}

// changesFrom becomes the other of "Y" and "N", any other value becomes changesFrom; then the
// option panel is redrawn.
void toggleYesNoOption(Shell& shell, std::string& option, const std::string& changesFrom = "N");

// The radio range key: the first press arms it (RangeKeyArmed 1, the panel shows the range
// bright), the second disarms it and is the one that steps the range: true then.
bool rangeKeySteps(Shell& shell);

}  // namespace tavo::shell
