// Deleting, inserting and clearing whole channel rows: the four cells of a channel move
// together, and the cursor goes to the receive frequency of its channel.
#include "gz/gz_program.h"
#include "shell/grid_cursor.h"

namespace tavo::gz {

namespace {

float& cellOf(GzProgram& p, int gridColumn, int channel) {
    return p.CellGrid[static_cast<std::size_t>(gridColumn * kChannels + channel)];
}

}  // namespace

std::int16_t GzProgram::cursorChannel() const { return shell::channelOfCell(CursorCell, series); }

void GzProgram::deleteChannel() {
    const int row = cursorChannel();
    CursorCell = static_cast<std::int16_t>(row);
    if (row == kChannels) {
        clearChannelRow();
        return;
    }
    for (int channel = row; channel < kChannels; ++channel)
        for (int gridColumn = 0; gridColumn < kGridColumns; ++gridColumn)
            cellOf(*this, gridColumn, channel) = cellOf(*this, gridColumn, channel + 1);
    for (int gridColumn = 0; gridColumn < kGridColumns; ++gridColumn) cellOf(*this, gridColumn, kChannels) = 0;
    drawChannelTable();
}

void GzProgram::insertBlankChannel() {
    const int row = cursorChannel();
    CursorCell = static_cast<std::int16_t>(row);
    for (int channel = kChannels; channel > row; --channel)
        for (int gridColumn = kGridColumns - 1; gridColumn >= 0; --gridColumn)
            cellOf(*this, gridColumn, channel) = cellOf(*this, gridColumn, channel - 1);
    clearChannelRow();
}

void GzProgram::clearChannelRow() {
    const int row = cursorChannel();
    for (int gridColumn = 0; gridColumn < kGridColumns; ++gridColumn) cellOf(*this, gridColumn, row) = 0;
    drawChannelTable();
}

}  // namespace tavo::gz
