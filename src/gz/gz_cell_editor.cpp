// The cell editor of the configuration menu: typed keys change the cell under the cursor in
// place (a frequency digit by digit at a movable place, a tone code from the right) until a
// command key ends the edit and goes back to the menu. Each kind of cell has its table of
// keys.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "gz/gz_cell_entry.h"
#include "gz/gz_program.h"
#include "shell/cell_edit.h"
#include "shell/channel_table.h"
#include "shell/digit_field_keys.h"
#include "shell/number_format.h"
#include "shell/simplex_key.h"

namespace tavo::gz {

namespace {

using shell::AfterKey;
using shell::keysOf;
using shell::scanKey;
using shell::valueOfDigits;
namespace scan = platform::scan;

// Keys that end an edit and go to the menu as commands.
constexpr std::string_view kCommandKeys = "WRTSPF*-E/HXKCOG";

// One edit of the cell under the cursor; the cell takes each digit as it is typed.
struct CellEdit : shell::GridCellEdit<GzProgram> {
    using GridCellEdit::GridCellEdit;

    void start();
    void show();
    void finish();
    std::span<const shell::EditKeyHandler<CellEdit>> keys() const;

    bool tone = false;
};

// The start of an edit, and the fresh start after Del and after "=".
void CellEdit::start() {
    GzProgram& p = program;
    p.CommandKey = "";
    tone = p.cursorOnToneCell();
    if (tone) {
        p.EditPosition = 2;
        p.EditDigits = shell::digitsOfValue(value(), 2);
    } else {
        p.EditDigits = shell::digitsOfValue(value(), 7);
        if (cell() == 0) p.EditPosition = 0;
    }
}

// The edit shown bright, the cursor where the next digit goes.
void CellEdit::show() {
    GzProgram& p = program;
    platform::Console& screen = p.pc.screen();
    screen.color(15, 0);
    p.showCellValue(valueOfDigits(p.EditDigits));
    shell::RowColumn place;
    if (!shell::placeOfCell(p.CellPositionTable, p.CursorCell, place)) return;
    int offset = 3;
    if (!tone) {
        offset = p.EditPosition;
        if (p.EditPosition >= p.IntDigits && p.DecDigits > 0) ++offset;  // past the point
    }
    screen.locate(place.row, place.column + offset);
}

// The edit once more, in the colours of the menu, and into the cell.
void CellEdit::finish() {
    value() = valueOfDigits(program.EditDigits);
    program.showCellValue(value());
    cell() = value();
}

// Del empties the cell and starts the edit afresh.
AfterKey deleteCell(CellEdit& e, const std::string&) {
    e.value() = 0;
    e.program.showCellValue(0);
    e.cell() = 0;
    e.start();
    return shell::showField(e);
}

// Backspace at the first place of a frequency empties the cell and its digits. In a tone cell
// the units digit drops out; the cell takes the code when the edit ends.
constexpr auto backspaceInFrequency = shell::backspaceInFrequency<CellEdit, 0, true>;
constexpr auto backspaceInToneCode = shell::backspaceInCode<CellEdit, 2>;

// Simplex: the channel transmits on its receive frequency and tone.
constexpr std::array<shell::SimplexCopy, 2> kSimplexCopies{
    {{column::RxTone, column::TxTone}, {column::RxFrequency, column::TxFrequency}}};
constexpr auto copyReceiveToTransmit = shell::copyForSimplex<CellEdit, kSimplexCopies>;

AfterKey typeToneDigit(CellEdit& e, const std::string& key) {
    e.program.EditDigits = toneDigitsAfter(e.program.EditDigits, key[0]);
    e.cell() = valueOfDigits(e.program.EditDigits);
    return shell::showField(e);
}

using Row = shell::EditKeyHandler<CellEdit>;
template <std::size_t N>
using Table = shell::EditKeyRows<CellEdit, N>;

constexpr auto kMenuRows = shell::keysToMenu<CellEdit>(kCommandKeys);

constexpr auto kFrequencyKeys =
    shell::joinedRows<CellEdit>(Table<6>{{{scanKey(scan::Left), shell::leftInFrequency<CellEdit>},
                                          {scanKey(scan::Del), deleteCell},
                                          {scanKey(scan::Right), shell::rightInFrequency<CellEdit>},
                                          {keysOf("\b"), backspaceInFrequency},
                                          {keysOf("="), copyReceiveToTransmit},
                                          {keysOf(shell::kDigitKeys), shell::typeFrequencyDigit<CellEdit>}}},
                                kMenuRows);
constexpr auto kToneCodeKeys =
    shell::joinedRows<CellEdit>(Table<6>{{{scanKey(scan::Left), shell::toMenuFromFirstPlace<CellEdit>},
                                          {scanKey(scan::Del), deleteCell},
                                          {scanKey(scan::Right), shell::rightInCode<CellEdit>},
                                          {keysOf("\b"), backspaceInToneCode},
                                          {keysOf("="), copyReceiveToTransmit},
                                          {keysOf(shell::kDigitKeys), typeToneDigit}}},
                                kMenuRows);

std::span<const Row> CellEdit::keys() const { return tone ? kToneCodeKeys : kFrequencyKeys; }

}  // namespace

void GzProgram::editChannelCell() {
    CellEdit edit(*this);
    shell::runCellEdit(edit);
}

}  // namespace tavo::gz
