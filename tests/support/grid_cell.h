#pragma once
// A cell of a program's channel grid by its column and channel, as the grid stores it: one
// column of the series' channel count after the other, cell 0 belonging to no channel.
#include <cstddef>

namespace tavo::testing {

template <class Program>
auto& gridCell(Program& program, int gridColumn, int channel) {
    return program.CellGrid[static_cast<std::size_t>(gridColumn * program.series.channelCount + channel)];
}

}  // namespace tavo::testing
