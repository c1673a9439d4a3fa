#pragma once
// The channel cells of a configuration: grid columns (a receive frequency, a tone code, a
// flag, ...) that each hold the series' channels in order. The system numbers the cells from
// 1, column by column (cell = grid column x channels + channel), and speaks in those numbers
// where a cell stands for itself: the cursor, the page painter, the position tables. Cell 0
// belongs to no channel; it is kept so that a cell number indexes the store.
#include <concepts>
#include <cstddef>
#include <span>
#include <vector>

namespace tavo::shell {

// In a grid of `channels` channels a column: the number of a channel's cell in a grid column,
// and the channel (1 to channels) of a cell.
constexpr int cellNumber(int column, int channel, int channels) { return column * channels + channel; }
constexpr int channelOfCell(int cell, int channels) {
    const int channel = cell % channels;
    return channel == 0 ? channels : channel;
}

class ChannelGrid {
public:
    using iterator = std::vector<float>::iterator;
    using const_iterator = std::vector<float>::const_iterator;

    ChannelGrid(int columns, int channels);

    int columns() const { return columns_; }
    int channels() const { return channels_; }
    int lastCell() const { return columns_ * channels_; }

    // The number of a channel's cell in a grid column, and the channel (1 to channels) and
    // grid column of a cell.
    int cellOf(int column, int channel) const { return cellNumber(column, channel, channels_); }
    int channelOfCell(int cell) const { return shell::channelOfCell(cell, channels_); }
    int columnOfCell(int cell) const { return (cell - 1) / channels_; }

    float& at(int column, int channel) { return cells_[index(cellOf(column, channel))]; }
    float at(int column, int channel) const { return cells_[index(cellOf(column, channel))]; }
    // Whether a channel number (an option may hold any) names one of the grid's channels and
    // that channel's cell in the grid column holds a value; and the lowest channel whose cell
    // there holds one, 1 when none does.
    bool holdsValue(int column, int channel) const {
        return channel >= 1 && channel <= channels_ && at(column, channel) != 0;
    }
    int firstChannelHoldingValue(int column) const {
        for (int channel = 1; channel <= channels_; ++channel)
            if (at(column, channel) != 0) return channel;
        return 1;
    }
    template <std::integral Cell>
    float& operator[](Cell cell) {
        return cells_[static_cast<std::size_t>(cell)];
    }
    template <std::integral Cell>
    const float& operator[](Cell cell) const {
        return cells_[static_cast<std::size_t>(cell)];
    }

    // Row operations on every grid column at once. Deleting a channel moves the later ones up
    // and leaves the last row empty; inserting before a channel moves it and the later ones
    // down, loses the last and leaves the channel's row empty.
    void deleteRow(int channel);
    void insertRow(int channel);
    void clearRow(int channel);
    // Every cell 0.
    void clear();

    // The store from cell 0, for the routines that walk it whole.
    std::span<const float> cells() const { return cells_; }
    std::size_t size() const { return cells_.size(); }
    iterator begin() { return cells_.begin(); }
    iterator end() { return cells_.end(); }
    const_iterator begin() const { return cells_.begin(); }
    const_iterator end() const { return cells_.end(); }
    operator const std::vector<float>&() const { return cells_; }
    // Takes the cells of a grid of the same shape; a store of another size is refused.
    ChannelGrid& operator=(const std::vector<float>& cells);
    bool operator==(const std::vector<float>& cells) const { return cells_ == cells; }
    bool operator==(const ChannelGrid& other) const = default;

private:
    static std::size_t index(int cell) { return static_cast<std::size_t>(cell); }
    // The cells of one grid column, index = channel (index 0 is the cell before the column).
    std::span<float> column(int gridColumn);

    int columns_, channels_;
    std::vector<float> cells_;
};

// The row operations on entries kept per channel (index = channel, 1 to the last index),
// such as the cells of one grid column or a text of each channel: the same moves as
// ChannelGrid's, the emptied entry set to `blank`.
template <class Entry>
void deleteChannelEntry(std::span<Entry> entries, int channel, const Entry& blank) {
    const std::size_t last = entries.size() - 1;
    for (std::size_t n = static_cast<std::size_t>(channel); n < last; ++n) entries[n] = entries[n + 1];
    entries[last] = blank;
}

template <class Entry>
void insertChannelEntry(std::span<Entry> entries, int channel, const Entry& blank) {
    const std::size_t at = static_cast<std::size_t>(channel);
    for (std::size_t n = entries.size() - 1; n > at; --n) entries[n] = entries[n - 1];
    entries[at] = blank;
}

}  // namespace tavo::shell
