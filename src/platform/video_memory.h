#pragma once
// Text-mode video memory: one byte of character (code page 437) and one of attribute per
// cell, row by row, 80 cells a row. The segment holds more than the visible page, so a
// writer that runs past row 25 lands in memory that is never shown.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tavo::platform {

struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t attribute = 0x07;  // low nibble foreground, bits 4-6 background, bit 7 blink
    bool operator==(const Cell&) const = default;
};

class VideoMemory {
public:
    static constexpr int kColumns = 80;
    static constexpr int kRows = 25;
    static constexpr std::size_t kSize = 0x8000;

    VideoMemory();
    std::uint8_t peek(std::size_t offset) const;
    void poke(std::size_t offset, std::uint8_t value);  // beyond kSize: ignored

    // Rows and columns 1-based, visible page only.
    Cell cell(int row, int column) const;
    void setCell(int row, int column, Cell cell);
    // The 80 characters of a row as code page 437 bytes.
    std::string rowText(int row) const;
    // Grows with every write that changes a visible cell.
    std::uint64_t changeCount() const { return changes_; }

private:
    std::array<std::uint8_t, kSize> bytes_{};
    std::uint64_t changes_ = 0;
};

}  // namespace tavo::platform
