#include "shell/channel_grid.h"

#include <algorithm>
#include <stdexcept>

namespace tavo::shell {

ChannelGrid::ChannelGrid(int columns, int channels)
    : columns_(columns), channels_(channels), cells_(index(columns * channels + 1), 0.0f) {}

std::span<float> ChannelGrid::column(int gridColumn) {
    return std::span(cells_).subspan(index(gridColumn * channels_), index(channels_ + 1));
}

void ChannelGrid::deleteRow(int channel) {
    for (int gridColumn = 0; gridColumn < columns_; ++gridColumn) deleteChannelEntry(column(gridColumn), channel, 0.0f);
}

void ChannelGrid::insertRow(int channel) {
    for (int gridColumn = 0; gridColumn < columns_; ++gridColumn) insertChannelEntry(column(gridColumn), channel, 0.0f);
}

void ChannelGrid::clearRow(int channel) {
    for (int gridColumn = 0; gridColumn < columns_; ++gridColumn) at(gridColumn, channel) = 0.0f;
}

void ChannelGrid::clear() { std::fill(cells_.begin(), cells_.end(), 0.0f); }

ChannelGrid& ChannelGrid::operator=(const std::vector<float>& cells) {
    if (cells.size() != cells_.size()) throw std::invalid_argument("a channel grid takes only the cells of its own shape");
    cells_ = cells;
    return *this;
}

}  // namespace tavo::shell
