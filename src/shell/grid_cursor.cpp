/*
 * Works out the cell a cursor key leads to by arithmetic on the cell number alone: a step of one
 * grid column is the channel count, a step of one row is 1, and overshoot is corrected afterwards.
 */
#include "shell/grid_cursor.h"

#include "shell/channel_grid.h"

namespace tavo::shell {

std::int16_t movedCursor(std::int16_t cell, CursorMove move, const Series& series) {
    const int rows = series.channelCount;
    const int last = series.lastCell();
    int c = cell;
    switch (move) {
    case CursorMove::Left:
        c -= rows;
        if (c <= 0) c += last;
        break;
    case CursorMove::Right:
        c += rows;
        if (c > last) {
            // With 16 rows and last cell 96, cell 85 gives 101 and then 6, the next row's first
            // column; cell 96 gives 17, which becomes 1.
            c = c - last + 1;
            if (c == rows + 1) c = 1;
        }
        break;
    case CursorMove::Up:
        c -= 1;
        if (c == 0) c = 1;
        else if (c % rows == 0) c += 1;  // it was on the first row of a column
        break;
    case CursorMove::Down:
        c += 1;
        if (c > last) c = last;
        else if (c % rows == 1 && c > 1) c -= 1;  // it was on the last row of a column
        break;
    case CursorMove::Home:
        if (c <= rows) c = 1;
        c = channelOfCell(c, rows);
        break;
    case CursorMove::End:
        if (c > last - rows) c = last;
        c = channelOfCell(c, rows) + last - rows;
        break;
    }
    return static_cast<std::int16_t>(c);
}

}  // namespace tavo::shell
