#pragma once
// One edit of the cell under the cursor of a configuration screen, and the key handlers that
// every cell editor has.
//
// An edit (one per cell kind of a program) derives from GridCellEdit and has start() (the
// field set up from the cell), show() (the field shown bright, the cursor where the next key
// goes), finish() (the field shown in the menu's colours) and keys() (the rows of the cell's
// kind, cell_edit_keys.h).
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "shell/cell_edit_keys.h"
#include "shell/idle_key_wait.h"
#include "shell/keyboard_locks.h"

namespace tavo::shell {

// What every edit holds: the program and the number of the cell under the cursor as the edit
// began (the cursor may visit other cells while the edit shows them, and comes back).
template <class Program>
struct GridCellEdit {
    explicit GridCellEdit(Program& of) : program(of), cellNumber(of.CursorCell) {}
    float& cell() { return program.CellGrid[cellNumber]; }
    float& value() { return program.CurrentCellValue; }

    Program& program;
    const int cellNumber;
};

// One edit of the cell under the cursor: the field set up and shown, then the program's key
// wait until a row ends the edit; CommandKey holds each key as it comes and, at the end, the
// key for the menu.
template <class Edit>
void runCellEdit(Edit& edit) {
    edit.start();
    edit.show();
    for (;;) {
        edit.program.pc.screen().color(7, 0);
        std::string key;
        waitKeyWithIdle(edit.program, key);
        edit.program.CommandKey = key;
        if (runEditKey<Edit>(edit.keys(), edit, key) == AfterKey::EndEdit) break;
    }
    edit.finish();
}

// Handlers that every cell editor has.
template <class Edit>
AfterKey keepEditing(Edit&, const std::string&) {
    return AfterKey::GoOn;
}

// The field shown again after a change.
template <class Edit>
AfterKey showField(Edit& edit, const std::string& = {}) {
    edit.show();
    return AfterKey::GoOn;
}

// The key goes to the menu as it is.
template <class Edit>
AfterKey toMenu(Edit&, const std::string&) {
    return AfterKey::EndEdit;
}

// The key goes to the menu, and the next edit starts at the field's first place.
template <class Edit>
AfterKey toMenuFromFirstPlace(Edit& edit, const std::string&) {
    edit.program.EditPosition = 0;
    return AfterKey::EndEdit;
}

// Esc, Q and q: the edit ends with the screen's locks set and both Shift keys released.
template <class Edit>
AfterKey leaveWithLocks(Edit& edit, const std::string&) {
    keepConfigurationLocks(edit.program, true);
    return AfterKey::EndEdit;
}

// Tab and Enter go on to the next cell, as Right does.
template <class Edit>
AfterKey toNextCell(Edit& edit, const std::string&) {
    edit.program.EditPosition = 0;
    edit.program.CommandKey = platform::key::Right;
    return AfterKey::EndEdit;
}

// The rows that end an edit, behind a kind's own rows. The extended keys: Home, End and
// Shift-Tab go to the menu from the first place, any other as it is.
template <class Edit>
constexpr EditKeyRows<Edit, 4> extendedKeysToMenu() {
    namespace scan = platform::scan;
    return {{{scanKey(scan::Home), toMenuFromFirstPlace<Edit>},
             {scanKey(scan::End), toMenuFromFirstPlace<Edit>},
             {scanKey(scan::ShiftTab), toMenuFromFirstPlace<Edit>},
             {kAnyExtendedKey, toMenu<Edit>}}};
}

// Those, and the keys that leave a field of digits: Esc, Q and q, Tab and Enter, and the menu's
// command keys; a blank does nothing.
template <class Edit>
constexpr EditKeyRows<Edit, 8> keysToMenu(std::string_view commandKeys) {
    return joinedRows<Edit>(extendedKeysToMenu<Edit>(),
                            EditKeyRows<Edit, 4>{{{keysOf("\x1b" "Qq"), leaveWithLocks<Edit>},
                                                  {keysOf("\t\r"), toNextCell<Edit>},
                                                  {keysOf(" "), keepEditing<Edit>},
                                                  {keysOf(commandKeys), toMenu<Edit>}}});
}

}  // namespace tavo::shell
