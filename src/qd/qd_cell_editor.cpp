// The cell editor of the configuration menu: typed keys change the cell under the cursor in
// place (frequency, tone code, flag, alpha tag or DTMF digits) until a command key ends the
// edit and goes back to the menu.
#include <algorithm>
#include <string>

#include "qd/qd_cell_entry.h"
#include "qd/qd_program.h"
#include "shell/idle_key_wait.h"
#include "shell/keyboard_locks.h"
#include "shell/number_format.h"

namespace tavo::qd {

namespace key = platform::key;
using shell::valueOfDigits;

namespace {

// Short names for the scan codes that the editor's loop compares.
constexpr int kScanLeft = platform::scan::Left, kScanRight = platform::scan::Right,
              kScanDel = platform::scan::Del, kScanHome = platform::scan::Home, kScanEnd = platform::scan::End,
              kScanShiftTab = platform::scan::ShiftTab;

// Keys that end an edit in the value columns and go to the menu as commands.
constexpr std::string_view kCommandKeys = "WRTS]I/DF*KPAC[HUGXO!-~";
// Option keys that the DTMF column swallows instead of passing them on.
constexpr std::string_view kDtmfIgnoredKeys = "ITSPKMG!OX]~[=CD";

bool contains(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

}  // namespace

void QdProgram::editChannelCell(float& value, float& intDigits, float& decDigits, std::string& commandKey,
                                std::string& editDigits) {
    platform::Console& screen = pc.screen();
    const int channel = cursorChannel();
    std::string& tag = AlphaTag[channel];
    std::string& dtmf = DtmfDigits[channel];
    tag.resize(8, ' ');
    dtmf.resize(4, ' ');

    CellKind kind{};
    int width = 0;  // digits of EditDigits

    // A: the start of an edit, and the fresh start after "=".
    auto start = [&] {
        kind = cursorCellKind();
        if (kind == CellKind::Alpha) intDigits = 8, decDigits = 0;
        if (kind == CellKind::Dtmf) {
            intDigits = 4, decDigits = 0;
            EditPosition = 0;
            dtmf = rightAligned(dtmf, 4);
        }
        commandKey = "";
        const bool empty = kind == CellKind::Alpha ? tag == std::string(8, ' ') : value == 0;
        if (empty) EditPosition = 0;
        if (kind == CellKind::ToneCode) EditPosition = 3;
        width = static_cast<int>(intDigits + decDigits);
        editDigits = shell::digitsOfValue(value, static_cast<std::size_t>(width));
    };

    // B: the cell takes the value of its digits and shows it in bright, the cursor on the
    // digit to be typed next.
    auto show = [&] {
        value = valueOfDigits(editDigits);
        screen.color(15, 0);
        showCellValue(value);
        CellGrid[CursorCell] = value;
        screen.color(15, 0);
        showCellValue(value);
        int offset = EditPosition;
        if (kind == CellKind::ToneCode) offset = 3;
        else if (kind == CellKind::Dtmf) offset = 4;
        else if (EditPosition >= intDigits && decDigits > 0 && kind != CellKind::Alpha) ++offset;
        screen.locate(screen.row(), screen.column() + offset);
    };

    auto endsWith = [&](const std::string& keyText) { commandKey = keyText; };

    start();
    show();
    for (;;) {
        screen.color(7, 0);
        std::string k;
        shell::waitKeyWithIdle(*this, k);
        const bool alpha = kind == CellKind::Alpha, dtmfColumn = kind == CellKind::Dtmf;
        const bool tone = kind == CellKind::ToneCode;

        // D: extended keys.
        if (k.size() == 2 && k[0] == '\0') {
            const int code = static_cast<unsigned char>(k[1]);
            if (code == kScanLeft) {
                if (dtmfColumn || tone || (!alpha && value == 0) || EditPosition == 0) {
                    EditPosition = 0;
                    endsWith(k);
                    break;
                }
                --EditPosition;
                show();
            } else if (code == kScanRight) {
                if (dtmfColumn || tone || (!alpha && value == 0) || EditPosition > width - 1) {
                    EditPosition = 0;
                    endsWith(k);
                    break;
                }
                ++EditPosition;
                show();
            } else if (code == kScanDel) {
                EditPosition = 0;
                if (dtmfColumn) dtmf = std::string(4, ' ');
                else if (alpha) tag = std::string(8, ' ');
                else editDigits = tone ? "000" : "0000000";
                show();
            } else {
                if (code == kScanHome || code == kScanEnd || code == kScanShiftTab) EditPosition = 0;
                endsWith(k);
                break;
            }
            continue;
        }

        // E: Backspace.
        if (k == key::Backspace) {
            if (alpha) {
                if (EditPosition < 8) tag[static_cast<std::size_t>(EditPosition)] = ' ';
                EditPosition = static_cast<std::int16_t>(std::max(0, EditPosition - 1));
            } else if (dtmfColumn) {
                dtmf = dropLastDtmfCharacter(dtmf);
            } else if (tone) {
                editDigits = shiftToneRight(editDigits);
            } else if (EditPosition <= 1) {
                CellGrid[CursorCell] = 0;
                endsWith(k);
                break;
            } else {
                // A position carried over from a wider cell has no digit of its own here.
                if (static_cast<std::size_t>(EditPosition) <= editDigits.size())
                    editDigits[static_cast<std::size_t>(EditPosition - 1)] = '0';
                --EditPosition;
            }
            show();
            continue;
        }

        if (k == key::Esc || k == "Q" || k == "q") {
            shell::keepConfigurationLocks(*this, true);
            if (!alpha) {
                endsWith(k);
                break;
            }
        }
        if (k == key::Tab || k == key::Enter) {
            EditPosition = 0;
            endsWith(key::Right);
            break;
        }
        if (k.size() != 1) continue;
        const char c = k[0];
        if (c == ' ' && !alpha) continue;
        if (dtmfColumn && (c == '#' || c == '*')) {
            dtmf = pushDtmfCharacter(dtmf, c);
            show();
            continue;
        }
        if (dtmfColumn && contains(kDtmfIgnoredKeys, c)) continue;
        if (c == '=') {
            if (alpha) continue;
            CellGrid[channel + 99 * column::TxFrequency] = CellGrid[channel + 99 * column::RxFrequency];
            CellGrid[channel + 99 * column::TxTone] = CellGrid[channel + 99 * column::RxTone];
            const std::int16_t editedCell = CursorCell;
            for (int copied : {column::TxFrequency, column::TxTone}) {
                CursorCell = static_cast<std::int16_t>(channel + 99 * copied);
                showCellValue(CellGrid[CursorCell]);
            }
            CursorCell = editedCell;
            value = CellGrid[CursorCell];
            showCellValue(value);
            start();
            show();
            continue;
        }
        if (alpha) {
            const auto entry = std::find(DisplayCharSet.begin() + 1, DisplayCharSet.end(), k);
            if (entry != DisplayCharSet.end() && EditPosition < 8) {
                tag[static_cast<std::size_t>(EditPosition)] = c;
                ++EditPosition;
            }
            show();
            continue;
        }
        if (c == 'L' && RadioOptions.RR == 3) {
            drawChannelTable();
            continue;
        }
        if (contains(kCommandKeys, c)) {
            endsWith(k);
            break;
        }
        if (c == 'L' && kind == CellKind::TxPower) {
            editDigits = value == 1 ? "0" : "1";
            show();
            continue;
        }
        if (kind == CellKind::BusyLockout) {
            if (c == 'Y') editDigits = CellGrid[CursorCell - 396] != 0 ? "1" : "0";
            else if (c == 'N') editDigits = "0";
            else continue;
            show();
            continue;
        }
        if (c >= '0' && c <= '9') {
            if (dtmfColumn) dtmf = pushDtmfCharacter(dtmf, c);
            else if (tone) enterToneDigit(editDigits, EditPosition, c);
            else enterDigit(editDigits, EditPosition, c);
            show();
        }
    }

    // G: the end of the edit.
    if (kind == CellKind::Dtmf) dtmf = leftAligned(dtmf, 4);
    showCellValue(valueOfDigits(editDigits));
}

}  // namespace tavo::qd
