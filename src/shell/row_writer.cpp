/*
 * Cuts text at the row's end by its own column count, not by the console's cursor.
 */
#include "shell/row_writer.h"

#include <algorithm>

#include "platform/video_memory.h"

namespace tavo::shell {

RowWriter::RowWriter(platform::Console& screen, int row, int column) : screen_(screen), column_(column) {
    screen_.locate(row, column);
}

void RowWriter::print(std::string_view text) {
    // From column 78, 81 - 78 = 3 characters fit.
    const int room = std::max(0, platform::VideoMemory::kColumns + 1 - column_);
    screen_.print(text.substr(0, std::min(text.size(), static_cast<std::size_t>(room))));
    // The full length counts, so after a cut nothing more fits.
    column_ += static_cast<int>(text.size());
}

}  // namespace tavo::shell
