// Deleting, inserting and clearing whole channel rows: the six cells of a channel move with
// its alpha tag and DTMF digits.
#include "qd/qd_program.h"

namespace tavo::qd {

void QdProgram::deleteChannel() {
    if (DtmfColumnActive) {
        drawRadioOptions();
        DtmfColumnActive = 0;
    }
    CursorCell = cursorChannel();
    if (CursorCell == kChannels) {
        clearChannelRow();
        return;
    }
    for (int channel = CursorCell; channel < kChannels; ++channel) {
        for (int gridColumn = 0; gridColumn < kGridColumns; ++gridColumn)
            CellGrid[gridColumn * kChannels + channel] = CellGrid[gridColumn * kChannels + channel + 1];
        AlphaTag[channel] = AlphaTag[channel + 1];
        DtmfDigits[channel] = DtmfDigits[channel + 1];
    }
    for (int gridColumn = 0; gridColumn < kGridColumns; ++gridColumn) CellGrid[gridColumn * kChannels + kChannels] = 0;
    AlphaTag[kChannels] = std::string(8, ' ');
    DtmfDigits[kChannels] = std::string(4, ' ');
    drawChannelTable();
}

void QdProgram::insertBlankChannel() {
    if (DtmfColumnActive) {
        drawRadioOptions();
        DtmfColumnActive = 0;
    }
    CursorCell = cursorChannel();
    if (CursorCell != kChannels) {
        for (int channel = kChannels - 1; channel >= CursorCell; --channel) {
            for (int gridColumn = 0; gridColumn < kGridColumns; ++gridColumn)
                CellGrid[gridColumn * kChannels + channel + 1] = CellGrid[gridColumn * kChannels + channel];
            AlphaTag[channel + 1] = AlphaTag[channel];
            DtmfDigits[channel + 1] = DtmfDigits[channel];
        }
    }
    clearChannelRow();
}

void QdProgram::clearChannelRow() {
    for (int gridColumn = 0; gridColumn < kGridColumns; ++gridColumn) CellGrid[gridColumn * kChannels + CursorCell] = 0;
    AlphaTag[CursorCell] = std::string(8, ' ');
    DtmfDigits[CursorCell] = std::string(4, ' ');
    drawChannelTable();
}

}  // namespace tavo::qd
