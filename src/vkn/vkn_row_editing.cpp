// Deleting, inserting and clearing whole channel rows: the five cells of a channel, its
// low-power lock among them, move together.
#include "shell/grid_cursor.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {

namespace {

float& cellOf(VknProgram& p, int gridColumn, int channel) {
    return p.CellGrid[static_cast<std::size_t>(gridColumn * kChannels + channel)];
}

}  // namespace

std::int16_t VknProgram::cursorChannel() const { return shell::channelOfCell(CursorCell, series); }

void VknProgram::deleteChannel() {
    const int row = cursorChannel();
    CursorCell = static_cast<std::int16_t>(row);
    for (int channel = row; channel < kChannels; ++channel)
        for (int gridColumn = 0; gridColumn < kGridColumns; ++gridColumn)
            cellOf(*this, gridColumn, channel) = cellOf(*this, gridColumn, channel + 1);
    for (int gridColumn = 0; gridColumn < kGridColumns; ++gridColumn) cellOf(*this, gridColumn, kChannels) = 0;
    drawChannelTable();
    CursorCell = static_cast<std::int16_t>(row + kChannels);
}

void VknProgram::insertBlankChannel() {
    const int row = cursorChannel();
    for (int channel = kChannels; channel > row; --channel)
        for (int gridColumn = 0; gridColumn < kGridColumns; ++gridColumn)
            cellOf(*this, gridColumn, channel) = cellOf(*this, gridColumn, channel - 1);
    CursorCell = static_cast<std::int16_t>(row);
    clearChannelRow();
}

void VknProgram::clearChannelRow() {
    const int row = cursorChannel();
    for (int gridColumn = 0; gridColumn < kGridColumns; ++gridColumn) cellOf(*this, gridColumn, row) = 0;
    drawChannelTable();
    CursorCell = static_cast<std::int16_t>(row + kChannels);
}

}  // namespace tavo::vkn
