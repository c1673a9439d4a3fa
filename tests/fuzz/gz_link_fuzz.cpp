// libFuzzer entry: the GZ program's whole link as its menu uses it, against a far end that
// echoes every byte and answers it with bytes taken from the input (block_read_fuzz.h). The
// input's first byte picks what runs: the presence poll of the key wait, then the write W
// (every block written and read back through the driver's word read) or the read R (every
// block read twice). Each must end. The poll leaves "T" or "F"; the write leaves the
// configuration as it was; the read leaves nothing unsaved, no file in use and an image of
// bytes (or of blocks it never stored).
#include <cstdlib>

#include "block_read_fuzz.h"
#include "gz/gz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavo;
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    fuzz::againstArbitraryFarEnd<gz::GzProgram>(
        std::span(data + 1, size - 1),
        [choice](gz::GzProgram& program) {
            program.fillBuiltInTables();
            // Channels outside the band-edge windows, so the write asks nothing.
            for (int n = 1; n <= gz::kChannels; n += 2) {
                program.CellGrid.at(gz::column::RxFrequency, n) = static_cast<float>(1500000 + 5000 * n);
                program.CellGrid.at(gz::column::RxTone, n) = static_cast<float>(n);
            }
            const bool writes = choice & 0x01;
            fuzz::checkedTransfer(program, writes, [&] {
                if (writes) program.sendImageToTarget();
                else program.receiveImageFromTarget();
            });
        },
        120 * platform::kSecond);
    return 0;
}
