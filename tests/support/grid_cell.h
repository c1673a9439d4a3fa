#pragma once
// A cell of a program's channel grid by its column and channel, as the grid stores it: one
// column of the series' channel count after the other, cell 0 belonging to no channel.
#include <array>
#include <cstddef>
#include <initializer_list>

namespace tavo::testing {

template <class Program>
decltype(auto) gridCell(Program& program, int gridColumn, int channel) {
    return program.CellGrid.at(gridColumn, channel);
}

// Channels of a configuration, each a row of its channel number and then its values in the
// grid columns given.
template <class Program, std::size_t N>
void fillChannels(Program& program, const std::array<int, N>& columns,
                  std::initializer_list<std::array<float, N + 1>> rows) {
    for (const std::array<float, N + 1>& row : rows)
        for (std::size_t i = 0; i < N; ++i) gridCell(program, columns[i], static_cast<int>(row[0])) = row[i + 1];
}

}  // namespace tavo::testing
