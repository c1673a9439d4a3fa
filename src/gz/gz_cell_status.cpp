// The cell under the cursor: its text in the channel table, its meaning on the status line
// (the tone a code stands for, or the external decoder's time) and the field shape of its
// editor.
#include <string>

#include "gz/gz_program.h"
#include "platform/using_format.h"
#include "shell/number_format.h"
#include "shell/channel_table.h"
#include "shell/tone_codes.h"

namespace tavo::gz {

using platform::formatUsing;

namespace {

constexpr int kStatusRow = 25;

}  // namespace

bool GzProgram::cursorOnToneCell() const {
    const int gridColumn = CellGrid.columnOfCell(CursorCell);
    return gridColumn == column::RxTone || gridColumn == column::TxTone;
}

void GzProgram::showCellValue(float value) {
    platform::Console& screen = pc.screen();
    shell::RowColumn place;
    if (!shell::placeOfCell(CellPositionTable, CursorCell, place)) return;
    shell::showBlockCursorAt(screen, place.row, place.column);

    if (!cursorOnToneCell()) {
        IntDigits = 3;
        DecDigits = 4;
        if (value != 0) {
            const std::string digits = shell::digitsOfValue(value, 7);
            screen.print(digits.substr(0, 3) + "." + digits.substr(3));
        } else {
            screen.print("  None   ");
        }
        screen.locate(kStatusRow, 1);
        screen.print(std::string(15, ' '));
    } else {
        IntDigits = 2;
        DecDigits = 0;
        // The meaning follows the code the cell holds, which differs from the value shown only
        // while a Backspace in the cell waits to be taken.
        const float code = CellGrid[CursorCell];
        std::string label = code > 0 && code <= kToneCodes ? "(CTCSS)" : "(NONE)";
        double number = shell::toneValue(ToneTable, code);
        const bool receive = CellGrid.columnOfCell(CursorCell) < column::TxFrequency;
        const std::string cellText = " " + shell::digitsOfValue(value, 2) + " ";
        if (RadioOptions.EXT != 0) {
            label = "(EXT)  ";
            number = RadioOptions.EXT;
            screen.print(cellText);
            screen.locate(kStatusRow, 1);
            screen.color(15, 0);
            screen.print(receive ? formatUsing("&###.#", {label, number}) : formatUsing("&     ", {label}));
            screen.color(7, 0);
            if (receive) screen.print("     ");
        } else if (value == 0) {
            screen.print(" 00 ");
            screen.locate(kStatusRow, 1);
            screen.color(0, 15);
            screen.print(label);
            screen.color(7, 0);
            screen.print(std::string(10, ' '));
        } else {
            screen.print(cellText);
            screen.locate(kStatusRow, 1);
            screen.color(15, 0);
            screen.print(formatUsing("&###.#", {label, number}));
            screen.color(7, 0);
            screen.print("     ");
        }
    }
    shell::showBlockCursorAt(screen, place.row, place.column);
}

}  // namespace tavo::gz
