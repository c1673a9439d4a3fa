#pragma once
// What changed between the frame the terminal shows and the one it should show, as runs of
// neighbouring cells, so a flush redraws only those.
#include <array>
#include <vector>

#include "platform/video_memory.h"

namespace tavo::platform {

using Frame = std::array<Cell, VideoMemory::kColumns * VideoMemory::kRows>;

inline Cell& cellOf(Frame& frame, int row, int column) {
    return frame[static_cast<std::size_t>((row - 1) * VideoMemory::kColumns + (column - 1))];
}
inline const Cell& cellOf(const Frame& frame, int row, int column) {
    return frame[static_cast<std::size_t>((row - 1) * VideoMemory::kColumns + (column - 1))];
}

struct CellRun {
    int row = 1, column = 1;  // 1-based, the first cell of the run
    int length = 0;           // never past the row's end
    bool operator==(const CellRun&) const = default;
};

// The maximal runs of changed cells, row by row, left to right.
std::vector<CellRun> changedRuns(const Frame& shown, const Frame& wanted);

}  // namespace tavo::platform
