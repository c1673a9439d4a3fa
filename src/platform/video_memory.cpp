#include "platform/video_memory.h"

namespace tavo::platform {

namespace {

constexpr std::size_t kVisibleBytes = VideoMemory::kRows * VideoMemory::kColumns * 2;

bool onPage(int row, int column) {
    return row >= 1 && row <= VideoMemory::kRows && column >= 1 && column <= VideoMemory::kColumns;
}

std::size_t offsetOf(int row, int column) {
    return static_cast<std::size_t>((row - 1) * VideoMemory::kColumns + (column - 1)) * 2;
}

}  // namespace

VideoMemory::VideoMemory() {
    const Cell blank;
    for (std::size_t offset = 0; offset < kSize; offset += 2) {
        bytes_[offset] = blank.character;
        bytes_[offset + 1] = blank.attribute;
    }
}

std::uint8_t VideoMemory::peek(std::size_t offset) const {
    // Nothing answers past the segment's memory: the bus floats high.
    return offset < kSize ? bytes_[offset] : 0xFF;
}

void VideoMemory::poke(std::size_t offset, std::uint8_t value) {
    if (offset >= kSize || bytes_[offset] == value) {
        return;
    }
    bytes_[offset] = value;
    if (offset < kVisibleBytes) {
        ++changes_;
    }
}

Cell VideoMemory::cell(int row, int column) const {
    if (!onPage(row, column)) {
        return Cell{};
    }
    const std::size_t offset = offsetOf(row, column);
    return Cell{bytes_[offset], bytes_[offset + 1]};
}

void VideoMemory::setCell(int row, int column, Cell cell) {
    if (!onPage(row, column)) {
        return;
    }
    const std::size_t offset = offsetOf(row, column);
    poke(offset, cell.character);
    poke(offset + 1, cell.attribute);
}

std::string VideoMemory::rowText(int row) const {
    std::string text;
    if (row < 1 || row > kRows) {
        return text;
    }
    text.reserve(kColumns);
    for (int column = 1; column <= kColumns; ++column) {
        text.push_back(static_cast<char>(bytes_[offsetOf(row, column)]));
    }
    return text;
}

}  // namespace tavo::platform
