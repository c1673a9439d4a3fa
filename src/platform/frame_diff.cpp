/*
 * Scans two frames cell by cell and gathers neighbouring differences into runs that stop at the
 * row's end.
 */
#include "platform/frame_diff.h"

namespace tavo::platform {

std::vector<CellRun> changedRuns(const Frame& shown, const Frame& wanted) {
    std::vector<CellRun> runs;
    for (int row = 1; row <= VideoMemory::kRows; ++row) {
        int column = 1;
        while (column <= VideoMemory::kColumns) {
            if (cellOf(shown, row, column) == cellOf(wanted, row, column)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column <= VideoMemory::kColumns &&
                   !(cellOf(shown, row, column) == cellOf(wanted, row, column)))
                ++column;
            // If columns 3 to 5 differ, first is 3 and the scan stops at 6: length 3.
            runs.push_back({row, first, column - first});
        }
    }
    return runs;
}

}  // namespace tavo::platform
