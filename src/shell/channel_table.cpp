#include "shell/channel_table.h"

namespace tavo::shell {

void fillCellPositions(std::vector<float>& positions, const Series& series, int firstRow,
                       std::span<const int> columns) {
    for (std::size_t gridColumn = 0; gridColumn < columns.size(); ++gridColumn)
        for (int channel = 1; channel <= series.channelCount; ++channel)
            positions.at(gridColumn * static_cast<std::size_t>(series.channelCount) + static_cast<std::size_t>(channel)) =
                screenPlace(firstRow - 1 + channel, columns[gridColumn]);
}

bool placeOfCell(std::span<const float> positions, int cell, RowColumn& place) {
    if (cell < 1 || static_cast<std::size_t>(cell) >= positions.size()) return false;
    place = rowAndColumn(positions[static_cast<std::size_t>(cell)]);
    return place.row >= 1;
}

void paintWholeGrid(Shell& shell, std::int16_t radioRange, std::span<const float> cellGrid) {
    std::int16_t layoutCode = shell.series.displayLayout;
    std::int16_t range = radioRange;
    std::int16_t pageCode = 1;
    shell.lowLevel.paintChannelPage(layoutCode, range, cellGrid, pageCode);
}

}  // namespace tavo::shell
