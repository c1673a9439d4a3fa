// The cell editor of the configuration menu: typed keys change the cell under the cursor in
// place (frequency, tone code, flag, alpha tag or DTMF digits) until a command key ends the
// edit and goes back to the menu. Each kind of cell has its table of keys.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "qd/qd_cell_entry.h"
#include "qd/qd_program.h"
#include "shell/cell_edit.h"
#include "shell/digit_field_keys.h"
#include "shell/number_format.h"
#include "shell/simplex_key.h"

namespace tavo::qd {

namespace {

using shell::AfterKey;
using shell::keysOf;
using shell::scanKey;
using shell::valueOfDigits;
namespace scan = platform::scan;

// Keys that end an edit in the value columns and go to the menu as commands.
constexpr std::string_view kCommandKeys = "WRTS]I/DF*KPAC[HUGXO!-~";
// Option keys that the DTMF column swallows instead of passing them on.
constexpr std::string_view kDtmfIgnoredKeys = "ITSPKMG!OX]~[=CD";

// One edit of the cell under the cursor. The alpha tag and DTMF digits of the cursor's
// channel are edited in place; a value cell (frequency, tone code or flag) takes the value of
// its digits whenever they are shown.
struct CellEdit : shell::GridCellEdit<QdProgram> {
    explicit CellEdit(QdProgram& of)
        : GridCellEdit(of),
          channel(of.cursorChannel()),
          tag(of.AlphaTag[static_cast<std::size_t>(channel)]),
          dtmf(of.DtmfDigits[static_cast<std::size_t>(channel)]) {
        tag.resize(8, ' ');
        dtmf.resize(4, ' ');
    }

    void start();
    void show();
    void finish();
    std::span<const shell::EditKeyHandler<CellEdit>> keys() const;

    std::int16_t& place() { return program.EditPosition; }
    std::string& digits() { return program.EditDigits; }

    const int channel;
    std::string& tag;
    std::string& dtmf;
    CellKind kind{};
    int width = 0;  // the digits of EditDigits
};

// The start of an edit, and the fresh start after "=".
void CellEdit::start() {
    kind = program.cursorCellKind();
    if (kind == CellKind::Alpha) program.IntDigits = 8, program.DecDigits = 0;
    if (kind == CellKind::Dtmf) {
        program.IntDigits = 4, program.DecDigits = 0;
        place() = 0;
        dtmf = rightAligned(dtmf, 4);
    }
    program.CommandKey = "";
    const bool empty = kind == CellKind::Alpha ? tag == kBlankTag : value() == 0;
    if (empty) place() = 0;
    if (kind == CellKind::ToneCode) place() = 3;
    width = static_cast<int>(program.IntDigits + program.DecDigits);
    digits() = shell::digitsOfValue(value(), static_cast<std::size_t>(width));
}

// The cell takes the value of its digits and shows it in bright, the cursor on the digit to
// be typed next.
void CellEdit::show() {
    platform::Console& screen = program.pc.screen();
    value() = valueOfDigits(digits());
    cell() = value();
    screen.color(15, 0);
    program.showCellValue(value());
    int offset = place();
    if (kind == CellKind::ToneCode) offset = 3;
    else if (kind == CellKind::Dtmf) offset = 4;
    else if (place() >= program.IntDigits && program.DecDigits > 0 && kind != CellKind::Alpha) ++offset;
    screen.locate(screen.row(), screen.column() + offset);
}

// The end of the edit: the DTMF digits stored left-aligned, the cell shown in the menu's
// colours.
void CellEdit::finish() {
    if (kind == CellKind::Dtmf) dtmf = leftAligned(dtmf, 4);
    program.showCellValue(valueOfDigits(digits()));
}

AfterKey leaveFromFirstPlace(CellEdit& e) {
    e.place() = 0;
    return AfterKey::EndEdit;
}

// The arrows over the places of a value cell; an empty cell leaves at once.
AfterKey leftInValue(CellEdit& e, const std::string&) {
    if (e.value() == 0 || e.place() == 0) return leaveFromFirstPlace(e);
    --e.place();
    return shell::showField(e);
}

AfterKey rightInValue(CellEdit& e, const std::string&) {
    if (e.value() == 0 || e.place() > e.width - 1) return leaveFromFirstPlace(e);
    ++e.place();
    return shell::showField(e);
}

// Tone codes and DTMF digits have no places to move over.
constexpr auto arrowOutOfField = shell::toMenuFromFirstPlace<CellEdit>;

AfterKey leftInTag(CellEdit& e, const std::string&) {
    if (e.place() == 0) return leaveFromFirstPlace(e);
    --e.place();
    return shell::showField(e);
}

AfterKey rightInTag(CellEdit& e, const std::string&) {
    if (e.place() > e.width - 1) return leaveFromFirstPlace(e);
    ++e.place();
    return shell::showField(e);
}

// Del empties the field.
template <const std::string_view& zeros>
AfterKey deleteDigits(CellEdit& e, const std::string&) {
    e.place() = 0;
    e.digits() = zeros;
    return shell::showField(e);
}

constexpr std::string_view kValueZeros = "0000000", kToneZeros = "000";

AfterKey deleteTag(CellEdit& e, const std::string&) {
    e.place() = 0;
    e.tag = kBlankTag;
    return shell::showField(e);
}

AfterKey deleteDtmfDigits(CellEdit& e, const std::string&) {
    e.place() = 0;
    e.dtmf = kBlankDtmfDigits;
    return shell::showField(e);
}

// Backspace in a value cell: from the first places the cell is emptied and the edit ends.
AfterKey backspaceInValue(CellEdit& e, const std::string&) {
    if (e.place() <= 1) {
        e.cell() = 0;
        return AfterKey::EndEdit;
    }
    shell::eraseDigitBefore(e.digits(), e.place());
    return shell::showField(e);
}

// Backspace in a tone code shifts it one digit to the right.
constexpr auto backspaceInTone = shell::backspaceInCode<CellEdit, 3>;

AfterKey backspaceInTag(CellEdit& e, const std::string&) {
    if (e.place() < 8) e.tag[static_cast<std::size_t>(e.place())] = ' ';
    e.place() = static_cast<std::int16_t>(std::max(0, e.place() - 1));
    return shell::showField(e);
}

AfterKey backspaceInDtmf(CellEdit& e, const std::string&) {
    e.dtmf = dropLastDtmfCharacter(e.dtmf);
    return shell::showField(e);
}

// Simplex: the channel transmits on its receive frequency and tone.
constexpr std::array<shell::SimplexCopy, 2> kSimplexCopies{
    {{column::RxFrequency, column::TxFrequency}, {column::RxTone, column::TxTone}}};
constexpr auto copyReceiveToTransmit = shell::copyForSimplex<CellEdit, kSimplexCopies>;

AfterKey typeDigit(CellEdit& e, const std::string& key) {
    enterDigit(e.digits(), e.place(), key[0]);
    return shell::showField(e);
}

AfterKey typeToneDigit(CellEdit& e, const std::string& key) {
    enterToneDigit(e.digits(), e.place(), key[0]);
    return shell::showField(e);
}

AfterKey typeDtmfCharacter(CellEdit& e, const std::string& key) {
    e.dtmf = pushDtmfCharacter(e.dtmf, key[0]);
    return shell::showField(e);
}

// A character of the display's set goes into the tag at the place; anything else only shows
// the tag again.
AfterKey typeTagCharacter(CellEdit& e, const std::string& key) {
    const std::vector<std::string>& charSet = e.program.DisplayCharSet;
    const auto entry = std::find(charSet.begin() + 1, charSet.end(), key);
    if (entry != charSet.end() && e.place() < 8) {
        e.tag[static_cast<std::size_t>(e.place())] = key[0];
        ++e.place();
    }
    return shell::showField(e);
}

// Esc, Q and q in a tag set the screen's locks and are then typed like any other key.
AfterKey lockedTagCharacter(CellEdit& e, const std::string& key) {
    shell::keepConfigurationLocks(e.program, true);
    return typeTagCharacter(e, key);
}

// In radio range 3 "L" draws the page again, which clears the low-power flags.
AfterKey redrawInRange3(CellEdit& e, const std::string&) {
    if (e.program.RadioOptions.RR == 3) e.program.drawChannelTable();
    return AfterKey::GoOn;
}

AfterKey toggleLowPower(CellEdit& e, const std::string& key) {
    if (e.program.RadioOptions.RR == 3) return redrawInRange3(e, key);
    e.digits() = e.value() == 1 ? "0" : "1";
    return shell::showField(e);
}

// Busy channel lockout takes "Y" only on a channel with a receive tone.
AfterKey setBusyLockout(CellEdit& e, const std::string&) {
    e.digits() = e.program.CellGrid.at(column::RxTone, e.channel) != 0 ? "1" : "0";
    return shell::showField(e);
}

AfterKey clearBusyLockout(CellEdit& e, const std::string&) {
    e.digits() = "0";
    return shell::showField(e);
}

using Row = shell::EditKeyHandler<CellEdit>;
template <std::size_t N>
using Table = shell::EditKeyRows<CellEdit, N>;

// Behind the rows of every kind but the alpha tag's.
constexpr auto kMenuRows =
    shell::joinedRows<CellEdit>(shell::keysToMenu<CellEdit>(kCommandKeys), Table<1>{{{keysOf("L"), redrawInRange3}}});

// The rows of a value cell, the frequencies and the flags.
constexpr Table<5> kValueRows{{{scanKey(scan::Left), leftInValue},
                               {scanKey(scan::Right), rightInValue},
                               {scanKey(scan::Del), deleteDigits<kValueZeros>},
                               {keysOf("\b"), backspaceInValue},
                               {keysOf("="), copyReceiveToTransmit}}};

constexpr auto kFrequencyKeys =
    shell::joinedRows<CellEdit>(kValueRows, Table<1>{{{keysOf(shell::kDigitKeys), typeDigit}}}, kMenuRows);
constexpr auto kTxPowerKeys = shell::joinedRows<CellEdit>(
    kValueRows, Table<2>{{{keysOf("L"), toggleLowPower}, {keysOf(shell::kDigitKeys), typeDigit}}}, kMenuRows);
constexpr auto kBusyLockoutKeys = shell::joinedRows<CellEdit>(
    kValueRows, Table<2>{{{keysOf("Y"), setBusyLockout}, {keysOf("N"), clearBusyLockout}}}, kMenuRows);

constexpr auto kToneCodeKeys = shell::joinedRows<CellEdit>(Table<6>{{{scanKey(scan::Left), arrowOutOfField},
                                                                     {scanKey(scan::Right), arrowOutOfField},
                                                                     {scanKey(scan::Del), deleteDigits<kToneZeros>},
                                                                     {keysOf("\b"), backspaceInTone},
                                                                     {keysOf("="), copyReceiveToTransmit},
                                                                     {keysOf(shell::kDigitKeys), typeToneDigit}}},
                                                           kMenuRows);

constexpr auto kDtmfKeys = shell::joinedRows<CellEdit>(Table<7>{{{scanKey(scan::Left), arrowOutOfField},
                                                                 {scanKey(scan::Right), arrowOutOfField},
                                                                 {scanKey(scan::Del), deleteDtmfDigits},
                                                                 {keysOf("\b"), backspaceInDtmf},
                                                                 {keysOf("#*"), typeDtmfCharacter},
                                                                 {keysOf(kDtmfIgnoredKeys), shell::keepEditing<CellEdit>},
                                                                 {keysOf(shell::kDigitKeys), typeDtmfCharacter}}},
                                                       kMenuRows);

// Every one-character key is typed into the tag but Tab and Enter and "=".
constexpr auto kAlphaTagKeys = shell::joinedRows<CellEdit>(Table<8>{{{scanKey(scan::Left), leftInTag},
                                                                     {scanKey(scan::Right), rightInTag},
                                                                     {scanKey(scan::Del), deleteTag},
                                                                     {keysOf("\b"), backspaceInTag},
                                                                     {keysOf("\x1b" "Qq"), lockedTagCharacter},
                                                                     {keysOf("\t\r"), shell::toNextCell<CellEdit>},
                                                                     {keysOf("="), shell::keepEditing<CellEdit>},
                                                                     {shell::kAnyCharacter, typeTagCharacter}}},
                                                           shell::extendedKeysToMenu<CellEdit>());

std::span<const Row> CellEdit::keys() const {
    switch (kind) {
    case CellKind::Frequency: return kFrequencyKeys;
    case CellKind::ToneCode: return kToneCodeKeys;
    case CellKind::TxPower: return kTxPowerKeys;
    case CellKind::BusyLockout: return kBusyLockoutKeys;
    case CellKind::Alpha: return kAlphaTagKeys;
    case CellKind::Dtmf: return kDtmfKeys;
    }
    return kFrequencyKeys;
}

}  // namespace

void QdProgram::editChannelCell() {
    CellEdit edit(*this);
    shell::runCellEdit(edit);
}

}  // namespace tavo::qd
