#pragma once
// The cursor moves over a channel grid whose every grid column holds the series' channels in
// order (cell = grid column x channels + channel), from cell 1 to the last cell, as on a
// configuration screen that shows the whole grid at once.
#include <cstdint>
#include <initializer_list>

#include "shell/series.h"

namespace tavo::shell {

enum class CursorMove {
    Left,   // same row, previous grid column; from the first column the last one
    Right,  // same row, next grid column; from the last column the first of the next row
    Up,     // previous row; stays on the first row
    Down,   // next row; stays on the last row
    Home,   // first column of the row; from the first column the first cell
    End,    // last column of the row; from the last column the last cell
};

std::int16_t movedCursor(std::int16_t cell, CursorMove move, const Series& series);

// The menu handler of a cursor key: moves the program's CursorCell over its grid.
template <CursorMove move, class Program>
void moveCursor(Program& program) {
    program.CursorCell = movedCursor(program.CursorCell, move, program.series);
}

// Shows the cells of a channel in the given grid columns as the cursor cell is shown, the
// cursor set to each for the call; the cursor is back on its own cell afterwards.
template <class Program>
void showCellsOfChannel(Program& program, int channel, std::initializer_list<int> gridColumns) {
    const std::int16_t cursor = program.CursorCell;
    for (int gridColumn : gridColumns) {
        program.CursorCell = static_cast<std::int16_t>(program.CellGrid.cellOf(gridColumn, channel));
        program.showCellValue(program.CellGrid[program.CursorCell]);
    }
    program.CursorCell = cursor;
}

}  // namespace tavo::shell
