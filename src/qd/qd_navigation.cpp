// Cursor moves over the channel grid, its Alpha and DTMF side columns and the five pages.
#include <algorithm>

#include "qd/qd_channel_page.h"
#include "qd/qd_program.h"

namespace tavo::qd {

namespace {

// The channel table's pages, a page's rows apart: 1-20, 21-40, ..., 81-99.
int pageRows() { return qdChannelPage().rowsPerPage(); }
// With five pages of 20 rows this is 4 x 20 + 1 = 81.
int lastPageFirstChannel() { return (qdChannelPage().pages() - 1) * pageRows() + 1; }

bool isFirstRowOfLaterPage(int channel) { return channel > 1 && channel % pageRows() == 1; }
// Channel 80 is the last match; the last page ends at 99 and has no page after it.
bool isLastRowOfEarlierPage(int channel) { return channel < lastPageFirstChannel() && channel % pageRows() == 0; }

}  // namespace

// One grid column is kChannels cells, so a step left keeps the channel: cell 104 goes to 5. The
// Alpha column lies left of the grid and the DTMF column right of it; both are flags, while
// CursorCell stays on a grid cell of the same channel.
void QdProgram::moveCursorLeft() {
    if (AlphaColumnActive) return;
    if (DtmfColumnActive) {
        drawRadioOptions();
        DtmfColumnActive = 0;
        return;
    }
    CursorCell = static_cast<std::int16_t>(CursorCell - kChannels);
    // Already in the first column (cells 1 to 99): undo the step and enter the Alpha column
    // instead.
    if (CursorCell <= 0) {
        CursorCell = static_cast<std::int16_t>(CursorCell + kChannels);
        showAlphaFieldHelp();
        AlphaColumnActive = -1;
    }
}

void QdProgram::moveCursorRight() {
    if (AlphaColumnActive) {
        drawRadioOptions();
        AlphaColumnActive = 0;
        return;
    }
    if (DtmfColumnActive) {
        // On to the Alpha column of the next row, wrapping within the page (the cursor stands
        // in the last grid column while the DTMF column is active).
        CursorCell = static_cast<std::int16_t>(CellGrid.cellOf(column::RxFrequency, cursorChannel() + 1));
        DtmfColumnActive = 0;
        AlphaColumnActive = -1;
        showAlphaFieldHelp();
        // In the first grid column the cell number equals the channel, so the row tests work on it
        // directly. From channel 20 the cursor reaches 21 and returns to 1; from 99 it reaches 100
        // and returns to 81.
        if (isFirstRowOfLaterPage(CursorCell)) CursorCell = static_cast<std::int16_t>(CursorCell - pageRows());
        if (CursorCell > kChannels) CursorCell = static_cast<std::int16_t>(lastPageFirstChannel());
        return;
    }
    CursorCell = static_cast<std::int16_t>(CursorCell + kChannels);
    // Past the last grid column: undo the step, so that leaving the DTMF column to the left needs
    // only its flag cleared.
    if (CursorCell > series.lastCell()) {
        showDtmfFieldHelp();
        CursorCell = static_cast<std::int16_t>(CursorCell - kChannels);
        DtmfColumnActive = -1;
    }
}

void QdProgram::moveCursorUp() {
    // Read before the step: one cell above channel 1 is channel 99 of the column before.
    const int channel = cursorChannel();
    CursorCell = static_cast<std::int16_t>(CursorCell - 1);
    if (channel == 1) {
        CursorCell = static_cast<std::int16_t>(CursorCell + 1);
        movePageUp();
    } else if (isFirstRowOfLaterPage(channel)) {
        // movePageUp takes a page's rows off again: the last row of the page before.
        CursorCell = static_cast<std::int16_t>(CursorCell + pageRows());
        movePageUp();
    }
}

void QdProgram::moveCursorDown() {
    const int channel = cursorChannel();
    CursorCell = static_cast<std::int16_t>(CursorCell + 1);
    // From channel 20, cell 21 becomes 1, and the page move makes it 21 again.
    if (isLastRowOfEarlierPage(channel)) {
        // movePageDown adds a page's rows back: the first row of the next page.
        CursorCell = static_cast<std::int16_t>(CursorCell - pageRows());
        movePageDown();
    } else if (channel == kChannels) {
        CursorCell = static_cast<std::int16_t>(CursorCell - 1);
    }
}

void QdProgram::movePageUp() {
    if (PageFirstChannel == 1) return;
    PageFirstChannel = static_cast<std::int16_t>(PageFirstChannel - pageRows());
    CursorCell = static_cast<std::int16_t>(CursorCell - pageRows());
    redrawChannelPage();
}

void QdProgram::movePageDown() {
    if (PageFirstChannel < lastPageFirstChannel()) {
        const int gridColumn = CellGrid.columnOfCell(CursorCell);
        // The last page is a row short: from channel 80 the sum is 100, which would run into the
        // next column without the limit.
        const int channel = std::min<int>(cursorChannel() + pageRows(), kChannels);
        PageFirstChannel = static_cast<std::int16_t>(PageFirstChannel + pageRows());
        CursorCell = static_cast<std::int16_t>(CellGrid.cellOf(gridColumn, channel));
    }
    redrawChannelPage();
}

void QdProgram::redrawChannelPage() { drawChannelTable(); }

void QdProgram::moveCursorHome() {
    if (AlphaColumnActive || DtmfColumnActive) {
        drawRadioOptions();
        AlphaColumnActive = DtmfColumnActive = 0;
    }
    const int v = screenCell();
    // In the first grid column Home goes to the top of the page, elsewhere to the start of the
    // row: page cell 45 is row 5.
    const int pageRow = v <= pageRows() ? 1 : (v - 1) % pageRows() + 1;
    CursorCell = static_cast<std::int16_t>(pageRow + PageFirstChannel - 1);
}

void QdProgram::moveCursorEnd() {
    if (AlphaColumnActive || DtmfColumnActive) {
        drawRadioOptions();
        AlphaColumnActive = DtmfColumnActive = 0;
    }
    const int v = screenCell();
    // From the fourth grid column on, End goes to the bottom row, otherwise to the end of the same
    // row.
    const int pageRow = v > 3 * pageRows() ? pageRows() : (v - 1) % pageRows() + 1;
    const int channel = PageFirstChannel + pageRow - 1;
    // On the last page the bottom row would be channel 100, one cell past the grid; the limit
    // brings it back to the last cell.
    CursorCell =
        static_cast<std::int16_t>(std::min(CellGrid.cellOf(column::BusyLockout, channel), CellGrid.lastCell()));
}

}  // namespace tavo::qd
