// Deleting and inserting whole channel rows: the six cells of a channel move with its alpha
// tag and DTMF digits, and the cursor goes to the receive frequency of its channel.
#include <span>

#include "qd/qd_program.h"

namespace tavo::qd {

namespace {

using TextsEdit = void (*)(std::span<std::string>, int, const std::string&);
using CellsEdit = void (shell::ChannelGrid::*)(int);

// A row key ends the DTMF column's edit and its help first.
void editRow(QdProgram& p, TextsEdit editTexts, CellsEdit editCells) {
    if (p.DtmfColumnActive) {
        p.drawRadioOptions();
        p.DtmfColumnActive = 0;
    }
    const int channel = p.cursorChannel();
    editTexts(p.AlphaTag, channel, kBlankTag);
    editTexts(p.DtmfDigits, channel, kBlankDtmfDigits);
    shell::editCursorRow(p, editCells, column::RxFrequency);
}

}  // namespace

void QdProgram::deleteChannel() {
    editRow(*this, shell::deleteChannelEntry<std::string>, &shell::ChannelGrid::deleteRow);
}

void QdProgram::insertBlankChannel() {
    editRow(*this, shell::insertChannelEntry<std::string>, &shell::ChannelGrid::insertRow);
}

}  // namespace tavo::qd
