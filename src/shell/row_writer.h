#pragma once
// Text written into one row of the screen piece by piece, none of it past column 80: a value
// too wide for its field (written in full behind "%") is cut at the row's end instead of
// running on into the row below.
#include <string_view>

#include "platform/console.h"

namespace tavo::shell {

class RowWriter {
public:
    // The cursor to row, column, where the first piece goes.
    RowWriter(platform::Console& screen, int row, int column);
    // The piece in the colours in force, behind the pieces before it.
    void print(std::string_view text);

private:
    platform::Console& screen_;
    int column_;
};

}  // namespace tavo::shell
