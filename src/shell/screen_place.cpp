/*
 * Packs a row and column into one float and unpacks them again.
 */
#include "shell/screen_place.h"

#include <cmath>

namespace tavo::shell {

float screenPlace(int row, int column) { return static_cast<float>(row) + static_cast<float>(column) / 100.0f; }

RowColumn rowAndColumn(float place) {
    const int row = static_cast<int>(place);
    // Row 5, column 7 is kept as 5.07; the fraction may come out just under 0.07, where truncating
    // would give column 6.
    return {row, static_cast<int>(std::lround((place - static_cast<float>(row)) * 100.0f))};
}

void showBlockCursorAt(platform::Console& screen, int row, int column) {
    screen.locate(row, column);
    screen.setCursorVisible(true);
    screen.setCursorShape(1, 15);
}

}  // namespace tavo::shell
