#pragma once
// The channel tables that the configuration screens show: the page shape that a series hands
// the painter, where each cell of a table shown whole stands on the screen, and that table
// painted.
#include <cstdint>
#include <span>
#include <vector>

#include "lowlevel/channel_page.h"
#include "shell/screen_place.h"
#include "shell/shell.h"

namespace tavo::shell {

using lowlevel::CellFormat;
using lowlevel::ChannelPageLayout;
using lowlevel::ChannelPageShape;
using lowlevel::NameColumns;
using lowlevel::PageColumn;

// Every cell of the shape's page (index = rows per page x grid column + page row) gets its
// screen place: page row r of grid column k at row firstRow - 1 + r and the screen column of
// the shape's column k. A table shown whole is its one page, one row a channel.
void fillCellPositions(std::vector<float>& positions, const ChannelPageShape& shape);
// The cells of the shape's page, rows per page x grid columns; a position table holds one
// more, since cell 0 is none.
inline std::size_t cellsOnPage(const ChannelPageShape& shape) {
    return shape.columns.size() * static_cast<std::size_t>(shape.rowsPerPage());
}

// The program's CellPositionTable filled from the shape the first time only; the flag
// CellPositionTableFilled says it has been.
template <class Program>
void fillCellPositionsOnce(Program& program, const ChannelPageShape& shape) {
    if (program.CellPositionTableFilled) return;
    fillCellPositions(program.CellPositionTable, shape);
    program.CellPositionTableFilled = true;
}

// The place of a cell in a position table; false for a cell outside the table (or 0) and for
// one not placed yet.
bool placeOfCell(std::span<const float> positions, int cell, RowColumn& place);

// The whole grid painted as the first page of the shape, channel numbers in column 2.
void paintWholeGrid(Shell& shell, const ChannelPageShape& shape, std::span<const float> cellGrid);

// The channel table of a program whose grid is shown whole: its cell positions filled once,
// then its grid painted.
template <class Program>
void drawWholeChannelTable(Program& program, const ChannelPageShape& shape) {
    fillCellPositionsOnce(program, shape);
    paintWholeGrid(program, shape, program.CellGrid.cells());
}

}  // namespace tavo::shell
