// The cell under the cursor: its text in the channel table, its meaning on the status line
// (the kind of a tone code and the tone it stands for) and the field shape of its editor.
#include <string>

#include "platform/using_format.h"
#include "shell/number_format.h"
#include "shell/channel_table.h"
#include "shell/tone_codes.h"
#include "vkn/vkn_cell_entry.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {

using platform::formatUsing;

namespace {

constexpr int kStatusRow = 25;

}  // namespace

CellKind VknProgram::cursorCellKind() const {
    switch (CellGrid.columnOfCell(CursorCell)) {
    case column::LowPower: return CellKind::LowPower;
    case column::RxTone:
    case column::TxTone: return CellKind::ToneCode;
    default: return CellKind::Frequency;
    }
}

int VknProgram::toneCodeLimit() const {
    const bool transmit = CellGrid.columnOfCell(CursorCell) >= column::TxTone;
    return transmit || RadioOptions.RR == 1 ? 143 : 159;
}

void VknProgram::showCellValue(float value) {
    platform::Console& screen = pc.screen();
    shell::RowColumn place;
    if (!shell::placeOfCell(CellPositionTable, CursorCell, place)) return;
    shell::showBlockCursorAt(screen, place.row, place.column);

    switch (cursorCellKind()) {
    case CellKind::Frequency:
        IntDigits = 3;
        DecDigits = 4;
        screen.print(value != 0 ? shell::formatFrequency(value).substr(1) : "  None      ");
        screen.locate(kStatusRow, 3);
        screen.print(std::string(15, ' '));
        break;
    case CellKind::LowPower:
        IntDigits = 1;
        DecDigits = 0;
        screen.print(value != 0 ? "L" : "H");
        screen.locate(kStatusRow, 1);
        screen.print(std::string(15, ' '));
        break;
    case CellKind::ToneCode: {
        IntDigits = 3;
        DecDigits = 0;
        if (value == 0 || value == 39) {
            screen.print("000 ");
            screen.locate(kStatusRow, 3);
            screen.color(0, 15);
            screen.print("(NONE)");
        } else {
            screen.print(shell::digitsOfValue(value, 3) + " ");
            const float code = CellGrid[CursorCell];
            const std::string kind = toneKind(code);
            const double tone = shell::toneValue(ToneTable, code);
            const bool receive = CellGrid.columnOfCell(CursorCell) < column::TxFrequency;
            screen.locate(kStatusRow, 3);
            screen.color(15, 0);
            if (kind.size() == 7) screen.print(kind + formatUsing("###.#", {tone}));
            else if (kind.size() == 5) screen.print(kind + formatUsing("###", {tone}));
            else if (receive) screen.print(kind + formatUsing("#.###", {tone}));
            else screen.print("(NONE)");
        }
        screen.color(7, 0);
        screen.print(std::string(6, ' '));
        break;
    }
    }
    shell::showBlockCursorAt(screen, place.row, place.column);
}

}  // namespace tavo::vkn
