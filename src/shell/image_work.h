#pragma once
// ImageWork: what the steps of one pack or unpack of a program's memory image share: the
// program, its image through the view that checks every offset, the progress screen of the
// work, and the program's channel cells by grid column and channel.
#include "shell/image_progress.h"
#include "shell/image_view.h"

namespace tavo::shell {

template <class Program>
struct ImageWork {
    ImageWork(Program& of, ImageProgress::Work work)
        : program(of), image(of.RadioImage), progress(of, work) {}

    float& cell(int gridColumn, int channel) { return program.CellGrid.at(gridColumn, channel); }

    // `count` cells from `firstCell` on as the bits of a byte, low bit first: bit i set when
    // cell firstCell + i holds a value. A progress dot for each cell.
    int usedCellBits(int firstCell, int count) {
        int bits = 0;
        for (int i = 0; i < count; ++i) {
            if (program.CellGrid[firstCell + i] != 0) bits |= 1 << i;
            progress.dot();
        }
        return bits;
    }

    Program& program;
    ImageView image;
    ImageProgress progress;
};

}  // namespace tavo::shell
