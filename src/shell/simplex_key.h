#pragma once
// The "=" key of the cell editors: simplex, the channel transmits as it receives.
#include <limits>
#include <string>

#include "shell/cell_edit_keys.h"
#include "shell/grid_cursor.h"

namespace tavo::shell {

// A cell that "=" (simplex) copies within the cursor's channel: the transmit cell in grid
// column `to` takes the receive cell in `from`, or 0 where that holds more than `highest`.
struct SimplexCopy {
    int from = 0, to = 0;
    float highest = std::numeric_limits<float>::infinity();
};

// "=": the copies made, the copied cells shown in their order, then the edit starts afresh on
// its own cell, whose shape showing the others changed.
template <class Edit, const auto& copies>
AfterKey copyForSimplex(Edit& edit, const std::string&) {
    auto& p = edit.program;
    const int channel = p.cursorChannel();
    for (const SimplexCopy& copy : copies) {
        const float value = p.CellGrid.at(copy.from, channel);
        p.CellGrid.at(copy.to, channel) = value > copy.highest ? 0.0f : value;
    }
    for (const SimplexCopy& copy : copies) showCellsOfChannel(p, channel, {copy.to});
    p.CurrentCellValue = p.CellGrid[p.CursorCell];
    p.showCellValue(p.CurrentCellValue);
    edit.start();
    edit.show();
    return AfterKey::GoOn;
}

}  // namespace tavo::shell
