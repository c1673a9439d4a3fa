// The cell editor of the configuration menu: typed keys change the cell under the cursor in
// place (a frequency digit by digit, a tone code from the right, the low-power lock by any key)
// until a command key ends the edit and goes back to the menu. Each kind of cell has its
// table of keys.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "shell/cell_edit.h"
#include "shell/channel_table.h"
#include "shell/digit_field_keys.h"
#include "shell/number_format.h"
#include "shell/simplex_key.h"
#include "vkn/vkn_cell_entry.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {

namespace {

using shell::AfterKey;
using shell::keysOf;
using shell::scanKey;
using shell::valueOfDigits;
namespace scan = platform::scan;

// Keys that end an edit and go to the menu as commands.
constexpr std::string_view kCommandKeys = "WRTSBIU-F*M/HDG!";

constexpr int kHighestTransmitTone = 143;

// One edit of the cell under the cursor; the cell takes the value of its digits whenever they
// are shown.
struct CellEdit : shell::GridCellEdit<VknProgram> {
    using GridCellEdit::GridCellEdit;

    void start();
    void show();
    void finish() { program.showCellValue(valueOfDigits(program.EditDigits)); }
    std::span<const shell::EditKeyHandler<CellEdit>> keys() const;

    CellKind kind{};
};

// The start of an edit, and the fresh start after Del in a tone cell and after "=".
void CellEdit::start() {
    VknProgram& p = program;
    p.CommandKey = "";
    kind = p.cursorCellKind();
    if (kind == CellKind::ToneCode) p.EditPosition = 3;
    const int width = shell::fieldWidth(*this);
    p.EditDigits = shell::digitsOfValue(value(), static_cast<std::size_t>(width));
    if (kind == CellKind::Frequency && cell() == 0) p.EditPosition = 0;
}

// The edit shown bright, the cursor on the digit to be typed next. A key typed into the
// low-power cell (any key that comes here) toggles its lock.
void CellEdit::show() {
    VknProgram& p = program;
    platform::Console& screen = p.pc.screen();
    screen.color(15, 0);
    if (kind == CellKind::LowPower) {
        if (!p.CommandKey.empty()) cell() = cell() == 0 ? 1.0f : 0.0f;
        p.EditDigits = cell() != 0 ? "1" : "0";
        value() = cell();
        p.showCellValue(value());
        p.EditPosition = 0;
        return;
    }
    cell() = valueOfDigits(p.EditDigits);
    value() = cell();
    p.showCellValue(value());
    shell::RowColumn place;
    if (!shell::placeOfCell(p.CellPositionTable, p.CursorCell, place)) return;
    int offset = p.EditPosition;
    if (kind == CellKind::ToneCode) offset = 2;
    else if (p.EditPosition >= p.IntDigits && p.DecDigits > 0) ++offset;  // past the point
    screen.locate(place.row, place.column + offset);
}

AfterKey deleteFrequency(CellEdit& e, const std::string&) {
    e.program.EditPosition = 0;
    e.program.EditDigits = "0000000";
    e.value() = 0;
    return shell::showField(e);
}

// Del in a tone cell empties it and starts the edit afresh.
AfterKey deleteToneCode(CellEdit& e, const std::string&) {
    e.cell() = 0;
    e.value() = 0;
    e.program.showCellValue(e.value());
    e.start();
    return shell::showField(e);
}

// Backspace at the first two places of a frequency empties the cell.
constexpr auto backspaceInFrequency = shell::backspaceInFrequency<CellEdit, 1, false>;
constexpr auto backspaceInToneCode = shell::backspaceInCode<CellEdit, 3>;

// Simplex: the row's transmit side takes its receive side; an external-decoder code is no
// transmit tone.
constexpr std::array<shell::SimplexCopy, 2> kSimplexCopies{
    {{column::RxFrequency, column::TxFrequency}, {column::RxTone, column::TxTone, kHighestTransmitTone}}};
constexpr auto copyReceiveToTransmit = shell::copyForSimplex<CellEdit, kSimplexCopies>;

AfterKey typeToneDigit(CellEdit& e, const std::string& key) {
    e.program.EditDigits = toneDigitsAfter(e.program.EditDigits, key[0], e.program.toneCodeLimit());
    return shell::showField(e);
}

using Row = shell::EditKeyHandler<CellEdit>;
template <std::size_t N>
using Table = shell::EditKeyRows<CellEdit, N>;

constexpr auto kMenuRows = shell::keysToMenu<CellEdit>(kCommandKeys);

// The rows that a frequency and the low-power lock share.
constexpr Table<5> kPlaceRows{{{scanKey(scan::Left), shell::leftInFrequency<CellEdit>},
                               {scanKey(scan::Right), shell::rightInFrequency<CellEdit>},
                               {scanKey(scan::Del), deleteFrequency},
                               {keysOf("\b"), backspaceInFrequency},
                               {keysOf("="), copyReceiveToTransmit}}};

constexpr auto kFrequencyKeys = shell::joinedRows<CellEdit>(
    kPlaceRows, Table<1>{{{keysOf(shell::kDigitKeys), shell::typeFrequencyDigit<CellEdit>}}}, kMenuRows);
// Any other key toggles the lock.
constexpr auto kLowPowerKeys =
    shell::joinedRows<CellEdit>(kPlaceRows, kMenuRows, Table<1>{{{shell::kAnyKey, shell::showField<CellEdit>}}});
constexpr auto kToneCodeKeys =
    shell::joinedRows<CellEdit>(Table<6>{{{scanKey(scan::Left), shell::toMenuFromFirstPlace<CellEdit>},
                                          {scanKey(scan::Right), shell::rightInCode<CellEdit>},
                                          {scanKey(scan::Del), deleteToneCode},
                                          {keysOf("\b"), backspaceInToneCode},
                                          {keysOf("="), copyReceiveToTransmit},
                                          {keysOf(shell::kDigitKeys), typeToneDigit}}},
                                kMenuRows);

std::span<const Row> CellEdit::keys() const {
    switch (kind) {
    case CellKind::LowPower: return kLowPowerKeys;
    case CellKind::ToneCode: return kToneCodeKeys;
    case CellKind::Frequency: return kFrequencyKeys;
    }
    return kFrequencyKeys;
}

}  // namespace

void VknProgram::editChannelCell() {
    CellEdit edit(*this);
    shell::runCellEdit(edit);
}

}  // namespace tavo::vkn
