#pragma once
// The channel tables that a configuration screen shows whole: where each cell
// stands on the screen, and the table painted through the series' display layout.
#include <cstdint>
#include <span>
#include <vector>

#include "shell/screen_place.h"
#include "shell/shell.h"

namespace tavo::shell {

// Every cell of the series' grid (index = cell) gets its screen place: channel c of grid
// column k at row firstRow - 1 + c and column columns[k].
void fillCellPositions(std::vector<float>& positions, const Series& series, int firstRow,
                       std::span<const int> columns);

// The place of a cell in a position table; false for a cell outside the table (or 0) and for
// one not placed yet.
bool placeOfCell(std::span<const float> positions, int cell, RowColumn& place);

// The whole grid through the painter's display layout of the series.
void paintWholeGrid(Shell& shell, std::int16_t radioRange, std::span<const float> cellGrid);

}  // namespace tavo::shell
