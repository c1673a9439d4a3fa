#pragma once
// The cursor moves over a channel grid whose every grid column holds the series' channels in
// order (cell = grid column x channels + channel), from cell 1 to the last cell. The VKN and
// GZ configuration screens show the whole grid at once and move over it alike.
#include <cstdint>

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

}  // namespace tavo::shell
