// The cell editor of the configuration menu: typed keys change the cell under the cursor in
// place (a frequency digit by digit at a movable place, a tone code from the right) until a
// command key ends the edit and goes back to the menu.
#include <string>
#include <string_view>

#include "gz/gz_cell_entry.h"
#include "gz/gz_program.h"
#include "platform/keyboard.h"
#include "shell/grid_cursor.h"
#include "shell/idle_key_wait.h"
#include "shell/keyboard_locks.h"
#include "shell/number_format.h"

namespace tavo::gz {

namespace key = platform::key;
using shell::valueOfDigits;

namespace {

// Short names for the scan codes that the editor's loop compares.
constexpr int kScanLeft = platform::scan::Left, kScanRight = platform::scan::Right,
              kScanDel = platform::scan::Del, kScanHome = platform::scan::Home, kScanEnd = platform::scan::End,
              kScanShiftTab = platform::scan::ShiftTab;

// Keys that end an edit and go to the menu as commands.
constexpr std::string_view kCommandKeys = "WRTSPF*-E/HXKCOG";

}  // namespace

void GzProgram::editChannelCell(float& value, float& intDigits, float& decDigits, std::string& key,
                                std::string& editDigits) {
    platform::Console& screen = pc.screen();
    const std::size_t cell = static_cast<std::size_t>(CursorCell);
    bool tone = false;

    // The start of an edit, and the fresh start after Del and after "=".
    const auto start = [&] {
        key = "";
        tone = cursorOnToneCell();
        if (tone) {
            EditPosition = 2;
            editDigits = shell::digitsOfValue(value, 2);
        } else {
            editDigits = shell::digitsOfValue(value, 7);
            if (CellGrid[cell] == 0) EditPosition = 0;
        }
    };

    // The edit shown bright, the cursor where the next digit goes.
    const auto show = [&] {
        screen.color(15, 0);
        showCellValue(valueOfDigits(editDigits));
        int row = 0, column = 0;
        if (!cursorCellPlace(row, column)) return;
        int offset = 3;
        if (!tone) {
            offset = EditPosition;
            if (EditPosition >= intDigits && decDigits > 0) ++offset;  // past the point
        }
        screen.locate(row, column + offset);
    };

    start();
    show();
    for (;;) {
        screen.color(7, 0);
        shell::waitKeyWithIdle(*this, key);

        if (key == key::Esc || key == "Q" || key == "q") {
            shell::keepConfigurationLocks(*this, true);
            break;
        }
        if (key.size() == 2) {
            const int code = static_cast<unsigned char>(key[1]);
            if (code == kScanLeft) {
                if (tone || CellGrid[cell] == 0 || EditPosition == 0) {
                    EditPosition = 0;
                    break;
                }
                --EditPosition;
                show();
                continue;
            }
            if (code == kScanDel) {
                value = 0;
                editDigits = "0";
                showCellValue(0);
                CellGrid[cell] = 0;
                start();
                show();
                continue;
            }
            if (code == kScanRight) {
                if ((!tone && CellGrid[cell] == 0) || EditPosition >= intDigits + decDigits - 1) {
                    EditPosition = 0;
                    break;
                }
                ++EditPosition;
                show();
                continue;
            }
            if (code == kScanHome || code == kScanEnd || code == kScanShiftTab) EditPosition = 0;
            break;
        }
        if (key == key::Backspace) {
            if (tone) {
                // The units digit drops out; the cell takes the code when the edit ends.
                editDigits = "0" + editDigits.substr(0, 1);
            } else if (EditPosition > 0) {
                // A place carried over from a wider cell has no digit of its own here.
                if (static_cast<std::size_t>(EditPosition) <= editDigits.size())
                    editDigits[static_cast<std::size_t>(EditPosition - 1)] = '0';
                --EditPosition;
                CellGrid[cell] = valueOfDigits(editDigits);
            } else {
                editDigits = "0";
                CellGrid[cell] = 0;
                break;
            }
            show();
            continue;
        }
        if (key == " ") continue;
        if (key == "=") {
            // Simplex: the channel transmits on its receive frequency and tone.
            const int channel = cursorChannel();
            const auto at = [&](int gridColumn) -> float& {
                return CellGrid[static_cast<std::size_t>(gridColumn * kChannels + channel)];
            };
            at(column::TxTone) = at(column::RxTone);
            at(column::TxFrequency) = at(column::RxFrequency);
            shell::showCellsOfChannel(*this, channel, {column::TxTone, column::TxFrequency});
            value = CellGrid[cell];
            showCellValue(value);
            start();
            show();
            continue;
        }
        if (kCommandKeys.find(key[0]) != std::string_view::npos) break;
        if (key[0] >= '0' && key[0] <= '9') {
            if (tone) {
                editDigits = toneDigitsAfter(editDigits, key[0]);
                CellGrid[cell] = valueOfDigits(editDigits);
            } else if (EditPosition <= intDigits + decDigits - 1) {
                ++EditPosition;
                editDigits[static_cast<std::size_t>(EditPosition - 1)] = key[0];
                CellGrid[cell] = valueOfDigits(editDigits);
            }
            show();
            continue;
        }
        if (key == key::Tab || key == key::Enter) {
            key = key::Right;
            EditPosition = 0;
            break;
        }
    }

    // The edit once more, in the colours of the menu, and into the cell.
    value = valueOfDigits(editDigits);
    showCellValue(value);
    CellGrid[cell] = value;
}

}  // namespace tavo::gz
