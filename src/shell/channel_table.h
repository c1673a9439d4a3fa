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

// Every cell of a table shown whole (index = cell) gets its screen place: channel c of grid
// column k at row firstRow - 1 + c and the screen column of the shape's column k.
void fillCellPositions(std::vector<float>& positions, const ChannelPageShape& shape);

// The place of a cell in a position table; false for a cell outside the table (or 0) and for
// one not placed yet.
bool placeOfCell(std::span<const float> positions, int cell, RowColumn& place);

// The whole grid painted as the first page of the shape, channel numbers in column 2.
void paintWholeGrid(Shell& shell, const ChannelPageShape& shape, std::span<const float> cellGrid);

}  // namespace tavo::shell
