#include "shell/channel_table.h"

#include "shell/channel_grid.h"

namespace tavo::shell {

void fillCellPositions(std::vector<float>& positions, const ChannelPageShape& shape) {
    for (std::size_t gridColumn = 0; gridColumn < shape.columns.size(); ++gridColumn)
        for (int pageRow = 1; pageRow <= shape.rowsPerPage(); ++pageRow)
            positions.at(static_cast<std::size_t>(cellNumber(static_cast<int>(gridColumn), pageRow, shape.rowsPerPage()))) =
                screenPlace(shape.firstRow - 1 + pageRow, shape.columns[gridColumn].screenColumn);
}

bool placeOfCell(std::span<const float> positions, int cell, RowColumn& place) {
    if (cell < 1 || static_cast<std::size_t>(cell) >= positions.size()) return false;
    place = rowAndColumn(positions[static_cast<std::size_t>(cell)]);
    return place.row >= 1;
}

void paintWholeGrid(Shell& shell, const ChannelPageShape& shape, std::span<const float> cellGrid) {
    std::int16_t result = 0;
    std::int16_t pageCode = 1;
    shell.lowLevel.paintChannelPage(lowlevel::ChannelPageLayout::display(shape), result, cellGrid, pageCode);
}

}  // namespace tavo::shell
