#include "platform/console.h"

#include <algorithm>

namespace tavo::platform {

namespace {

constexpr int kLastScrolledRow = 24;  // row 25 stays put, as the status line of the programs
constexpr int kLastZoneStart = 71;
constexpr std::uint8_t kBell = 7;

}  // namespace

Console::Console(VideoMemory& video) : video_(video) {}

void Console::cls() {
    const Cell blank{' ', attribute_};
    for (int row = 1; row <= VideoMemory::kRows; ++row) {
        for (int column = 1; column <= VideoMemory::kColumns; ++column) {
            video_.setCell(row, column, blank);
        }
    }
    locate(1, 1);
}

void Console::locate(int row, int column) {
    cursor_.row = std::clamp(row, 1, VideoMemory::kRows);
    cursor_.column = std::clamp(column, 1, VideoMemory::kColumns);
    pendingWrap_ = false;
}

void Console::setCursorVisible(bool visible) { cursor_.visible = visible; }

void Console::setCursorShape(int startLine, int stopLine) {
    cursor_.startLine = startLine;
    cursor_.stopLine = stopLine;
}

void Console::color(int foreground, int background) {
    attribute_ = static_cast<std::uint8_t>((foreground & 0x0F) | ((foreground & 0x10) << 3) |
                                           ((background & 0x07) << 4));
}

void Console::print(std::string_view text) {
    for (const char byte : text) {
        const auto character = static_cast<std::uint8_t>(byte);
        if (character == kBell) {
            ++bells_;
        } else {
            putGlyph(character);
        }
    }
}

// A line end right after a glyph in column 80 only completes the wrap that glyph began, so
// a full 80-character line followed by a line end takes one row, not two.
void Console::newline() {
    pendingWrap_ = false;
    cursor_.column = 1;
    lineFeed();
}

void Console::nextZone() {
    const int from = column();
    const int zoneStart = zoneStartAfter(from);
    if (zoneStart > kLastZoneStart) {
        newline();
        return;
    }
    // The gap is written with blanks, so a zone overwrites what stood there before.
    print(std::string(static_cast<std::size_t>(zoneStart - from), ' '));
}

// While a wrap is pending the cursor is reported where the next glyph will go: column 1 of
// the next row (row 24 again when that row end scrolls).
int Console::row() const {
    if (!pendingWrap_) {
        return cursor_.row;
    }
    return std::min(cursor_.row + 1, kLastScrolledRow);
}

int Console::column() const { return pendingWrap_ ? 1 : cursor_.column; }

void Console::putGlyph(std::uint8_t character) {
    if (pendingWrap_) {
        newline();
    }
    video_.setCell(cursor_.row, cursor_.column, Cell{character, attribute_});
    if (cursor_.column == VideoMemory::kColumns) {
        pendingWrap_ = true;
    } else {
        ++cursor_.column;
    }
}

// A row end on row 24 scrolls rows 1 to 24 and keeps the cursor there. A row end on row 25
// scrolls the same rows (row 25 itself never moves) and leaves the cursor on row 24.
void Console::lineFeed() {
    if (cursor_.row < kLastScrolledRow) {
        ++cursor_.row;
        return;
    }
    for (int row = 1; row < kLastScrolledRow; ++row) {
        for (int column = 1; column <= VideoMemory::kColumns; ++column) {
            video_.setCell(row, column, video_.cell(row + 1, column));
        }
    }
    const Cell blank{' ', attribute_};
    for (int column = 1; column <= VideoMemory::kColumns; ++column) {
        video_.setCell(kLastScrolledRow, column, blank);
    }
    cursor_.row = kLastScrolledRow;
}

}  // namespace tavo::platform
