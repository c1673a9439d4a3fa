#pragma once
// A screen place kept as one single-precision number, row + column / 100, as the position
// tables of the channel grids hold them; and the block cursor shown at a place.
#include "platform/console.h"

namespace tavo::shell {

float screenPlace(int row, int column);

struct RowColumn {
    int row = 0, column = 0;
};
// The row is the whole part, the column the fraction times 100 to the nearest whole number.
RowColumn rowAndColumn(float place);

// The cursor at row, column, visible as the full block (scan lines 1 to 15).
void showBlockCursorAt(platform::Console& screen, int row, int column);

}  // namespace tavo::shell
