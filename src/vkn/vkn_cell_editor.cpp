// The cell editor of the configuration menu: typed keys change the cell under the cursor in
// place (a frequency digit by digit, a tone code from the right, the low-power lock by any key)
// until a command key ends the edit and goes back to the menu.
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "shell/grid_cursor.h"
#include "shell/idle_key_wait.h"
#include "shell/keyboard_locks.h"
#include "shell/number_format.h"
#include "vkn/vkn_cell_entry.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {

namespace key = platform::key;
using shell::valueOfDigits;

namespace {

// Short names for the scan codes that the editor's loop compares.
constexpr int kScanLeft = platform::scan::Left, kScanRight = platform::scan::Right,
              kScanDel = platform::scan::Del, kScanHome = platform::scan::Home, kScanEnd = platform::scan::End,
              kScanShiftTab = platform::scan::ShiftTab;

// Keys that end an edit and go to the menu as commands.
constexpr std::string_view kCommandKeys = "WRTSBIU-F*M/HDG!";

constexpr int kHighestTransmitTone = 143;

}  // namespace

void VknProgram::editChannelCell(float& value, float& intDigits, float& decDigits, std::string& key,
                                 std::string& editDigits) {
    platform::Console& screen = pc.screen();
    const std::size_t cell = static_cast<std::size_t>(CursorCell);
    CellKind kind{};
    int width = 0;  // digits of editDigits

    // Step 1: the start of an edit, and the fresh start after Del in a tone cell and after "=".
    const auto start = [&] {
        key = "";
        kind = cursorCellKind();
        if (kind == CellKind::ToneCode) EditPosition = 3;
        width = static_cast<int>(intDigits + decDigits);
        editDigits = shell::digitsOfValue(value, static_cast<std::size_t>(width));
        if (kind == CellKind::Frequency && CellGrid[cell] == 0) EditPosition = 0;
    };

    // Step 2: the cell takes the edit and shows it bright, the cursor on the digit to be typed
    // next. Any key typed into the low-power cell toggles its lock.
    const auto show = [&] {
        screen.color(15, 0);
        if (kind == CellKind::LowPower) {
            if (!key.empty()) CellGrid[cell] = CellGrid[cell] == 0 ? 1.0f : 0.0f;
            editDigits = CellGrid[cell] != 0 ? "1" : "0";
            value = CellGrid[cell];
            showCellValue(value);
            EditPosition = 0;
            return;
        }
        CellGrid[cell] = valueOfDigits(editDigits);
        value = CellGrid[cell];
        showCellValue(value);
        int row = 0, column = 0;
        if (!cursorCellPlace(row, column)) return;
        int offset = EditPosition;
        if (kind == CellKind::ToneCode) offset = 2;
        else if (EditPosition >= intDigits && decDigits > 0) ++offset;  // past the point
        screen.locate(row, column + offset);
    };

    start();
    show();
    for (;;) {
        screen.color(7, 0);
        shell::waitKeyWithIdle(*this, key);
        const bool tone = kind == CellKind::ToneCode;

        if (key == key::Esc || key == "Q" || key == "q") {
            shell::keepConfigurationLocks(*this, true);
            break;
        }
        if (key.size() == 2) {
            const int code = static_cast<unsigned char>(key[1]);
            if (code == kScanLeft) {
                if (tone || CellGrid[cell] == 0) {
                    EditPosition = 0;
                    break;
                }
                if (EditPosition == 0) break;
                --EditPosition;
                show();
            } else if (code == kScanRight) {
                if ((!tone && CellGrid[cell] == 0) || EditPosition >= width - 1) {
                    EditPosition = 0;
                    break;
                }
                ++EditPosition;
                show();
            } else if (code == kScanDel) {
                if (tone) {
                    CellGrid[cell] = 0;
                    value = 0;
                    showCellValue(value);
                    start();
                } else {
                    EditPosition = 0;
                    editDigits = "0000000";
                    value = 0;
                }
                show();
            } else {
                if (code == kScanHome || code == kScanEnd || code == kScanShiftTab) EditPosition = 0;
                break;
            }
            continue;
        }
        if (key == key::Backspace) {
            if (tone) {
                editDigits = "0" + editDigits.substr(0, 2);
            } else if (EditPosition <= 1) {
                CellGrid[cell] = 0;
                break;
            } else {
                // A place carried over from a wider cell has no digit of its own here.
                if (static_cast<std::size_t>(EditPosition) <= editDigits.size())
                    editDigits[static_cast<std::size_t>(EditPosition - 1)] = '0';
                --EditPosition;
                CellGrid[cell] = valueOfDigits(editDigits);
            }
            show();
            continue;
        }
        if (key == " ") continue;
        if (key == "=") {
            // Simplex: the row's transmit side takes its receive side; an external-decoder code
            // is no transmit tone.
            const int channel = cursorChannel();
            const auto at = [&](int gridColumn) -> float& {
                return CellGrid[static_cast<std::size_t>(gridColumn * kChannels + channel)];
            };
            at(column::TxFrequency) = at(column::RxFrequency);
            at(column::TxTone) = at(column::RxTone) > kHighestTransmitTone ? 0.0f : at(column::RxTone);
            shell::showCellsOfChannel(*this, channel, {column::TxFrequency, column::TxTone});
            value = CellGrid[cell];
            // Showing the copied cells set the field shape to theirs; the edit goes on with the
            // shape of its own cell.
            showCellValue(value);
            start();
            show();
            continue;
        }
        if (kCommandKeys.find(key[0]) != std::string_view::npos) break;
        if (key[0] >= '0' && key[0] <= '9') {
            if (tone) {
                editDigits = toneDigitsAfter(editDigits, key[0], toneCodeLimit());
            } else if (EditPosition < width) {
                ++EditPosition;
                editDigits[static_cast<std::size_t>(EditPosition - 1)] = key[0];
            }
            show();
            continue;
        }
        if (key == key::Tab || key == key::Enter) {
            key = key::Right;
            EditPosition = 0;
            break;
        }
        if (kind == CellKind::LowPower) show();
    }

    // Step 5: the edit once more, in the colours of the menu.
    showCellValue(valueOfDigits(editDigits));
}

}  // namespace tavo::vkn
