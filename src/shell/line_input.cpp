// Typed input: one key, a line or a line-or-digit with echo at the cursor, any key, and the
// editor of the Name and Serial # of a configuration.
#include "shell/line_input.h"

#include <algorithm>

#include "platform/keyboard.h"

namespace tavo::shell {

namespace {

// Characters a line may hold by the length class; 0 means no limit.
std::size_t lineLimit(std::int16_t inputLimitKind) {
    switch (inputLimitKind) {
    case 1: return 21;
    case 2: return 11;
    case 3: return 71;
    default: return 0;
    }
}

// Extended keys never end or enter anything, so they are skipped here.
std::string waitForCharacterKey(Shell& shell) {
    std::string key;
    do {
        waitForKey(shell, key);
    } while (key.size() != 1);
    return key;
}

}  // namespace

void waitForKey(Shell& shell, std::string& key) {
    do {
        key = shell.pc.inkey();
    } while (key.empty());
}

void waitForFreshKey(Shell& shell, std::string& key) {
    shell.pc.discardTypeAhead();
    waitForKey(shell, key);
}

void inputLine(Shell& shell, std::int16_t mode, std::string& text) {
    namespace key = platform::key;
    platform::Console& screen = shell.pc.screen();

    std::string first;
    for (;;) {
        first = waitForCharacterKey(shell);
        if (first == key::Enter || first == key::Esc) {
            text = first;
            return;
        }
        if (first == key::Tab) {
            text = shell.series.lineInput.firstKeyTabReturnsEnter ? key::Enter : key::Tab;
            return;
        }
        if (mode == 1 || (mode == 3 && first[0] >= '0' && first[0] <= '9')) {
            text = first;
            return;
        }
        if (first != key::Backspace) break;  // nothing to erase yet
    }

    std::string line = first;
    screen.print(first);
    const std::size_t limit = lineLimit(shell.InputLimitKind);
    for (;;) {
        const std::string next = waitForCharacterKey(shell);
        if (next == key::Enter || next == key::Tab) {
            text = line;
            return;
        }
        if (next == key::Esc) {
            text = key::Esc;
            return;
        }
        if (next == key::Backspace) {
            if (line.empty()) continue;
            // One column back; from column 1 of a line that wrapped, to the end of the row above.
            int row = screen.row(), column = screen.column() - 1;
            if (column < 1 && row > 1) column = 80, --row;
            column = std::max(1, column);
            screen.locate(row, column);
            screen.print(" ");
            screen.locate(row, column);
            if (shell.series.lineInput.backspaceShowsCursor) {
                screen.setCursorVisible(true);
                screen.setCursorShape(1, 15);
            }
            line.pop_back();
            continue;
        }
        if (limit != 0 && line.size() >= limit) continue;
        screen.print(next);
        line += next;
    }
}

void editMemoFields(Shell& shell) {
    namespace key = platform::key;
    platform::Console& screen = shell.pc.screen();

    screen.printLine(shell.EscapeHint);
    screen.newline();
    screen.print(std::string(6, ' '));
    const int nameRow = screen.row(), nameColumn = screen.column();
    screen.printLine(shell.MemoFields.name);
    screen.printLine("Name: ");
    screen.printLine("      1.......10.........21");
    screen.newline();
    screen.print(std::string(10, ' '));
    const int serialRow = screen.row(), serialColumn = screen.column();
    screen.printLine(shell.MemoFields.serialNumber);
    screen.printLine("Serial #: ");
    screen.printLine("          1........11");
    screen.newline();
    screen.newline();
    screen.printLine("Press 'Tab' or 'Enter' to skip a field, leaving the field unchanged.");

    // Enter or Tab as the first key keeps the field; an erased line empties it.
    auto editField = [&](int row, int column, std::int16_t limitKind, std::string& field) {
        screen.locate(row + 1, column);
        screen.setCursorVisible(true);
        screen.setCursorShape(1, 15);
        shell.InputLimitKind = limitKind;
        std::string result;
        inputLine(shell, 2, result);
        if (result == key::Esc) return false;
        if (result != key::Enter && result != key::Tab) field = result;
        return true;
    };
    if (!editField(nameRow, nameColumn, 1, shell.MemoFields.name)) return;
    editField(serialRow, serialColumn, 2, shell.MemoFields.serialNumber);
}

}  // namespace tavo::shell
