/*
 * Draws panel lines by switching the console's current colour between prints. The menu and option
 * rows build on writeKeyed, which returns its row writer so that a caller can go on along the same
 * row. Colour is shared screen state, so the order of colour changes and prints matters.
 */
#include "shell/panel_lines.h"

namespace tavo::shell {

namespace {

std::string lastCharacters(const std::string& text, std::size_t count) {
    return text.size() <= count ? text : text.substr(text.size() - count);
}

}  // namespace

RowWriter writeKeyed(platform::Console& screen, int row, int column, const std::string& keyPart,
                     const std::string& rest, bool restBright) {
    RowWriter line(screen, row, column);
    screen.color(15, 0);
    line.print(keyPart);
    screen.color(restBright ? 15 : 7, 0);
    line.print(rest);
    screen.color(7, 0);
    return line;
}

void writeKeyMenuLine(platform::Console& screen, int row, int column, const std::string& keyPart,
                      const std::string& text) {
    // A three-character key part takes the shorter separator, so its text starts in the same
    // column as that of a one-character key.
    writeKeyed(screen, row, column, keyPart, (keyPart.size() == 3 ? "= " : "  = ") + text);
}

void writeKeyMenu(platform::Console& screen, int firstRow, int column,
                  std::span<const std::pair<std::string, std::string>> entries) {
    int row = firstRow;
    for (const auto& [keyPart, text] : entries) writeKeyMenuLine(screen, row++, column, keyPart, text);
    // The loop has already moved row past the last entry; with no entries this line lands on
    // firstRow.
    writeKeyed(screen, row, column, "ARROWS", " = Moves the Cursor ");
}

void writeOptionRow(platform::Console& screen, int row, int column, const std::string& key,
                    const std::string& labelAndValue, bool armed) {
    RowWriter line = writeKeyed(screen, row, column, key, "  = ");
    // writeKeyed has left the colour at 7 on 0, so an unarmed row needs no change here.
    if (armed) screen.color(15, 0);
    line.print(labelAndValue);
    screen.color(7, 0);
}

void drawMemoFieldsRow(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    screen.color(15, 0);
    screen.locate(2, 1);
    // Blanking first removes leftovers of longer memos; the name ends by column 27 and the serial
    // number by column 49. The colour stays at 15 on 0 afterwards.
    screen.print(std::string(51, ' '));
    screen.locate(2, 1);
    screen.print("Name: " + lastCharacters(shell.MemoFields.name, 21));
    screen.locate(2, 29);
    screen.print("Serial #: " + lastCharacters(shell.MemoFields.serialNumber, 11));
}

}  // namespace tavo::shell
