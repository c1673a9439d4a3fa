// libFuzzer entry: the VKN program's whole link as its menu uses it, against a far end that
// echoes every byte and answers it with bytes taken from the input (block_read_fuzz.h). The
// input's first byte picks the radio range and what runs: the presence poll of the key wait,
// then the download D (capability query in ranges 2 and 3, begin, every block written and read
// back, end) or the upload U (begin, every block read twice, end). Each must end. The poll
// leaves "T" or "F"; the download leaves the configuration as it was; the upload leaves
// nothing unsaved, no file in use and an image of bytes (or of blocks it never stored).
#include <cstdlib>

#include "block_read_fuzz.h"
#include "vkn/vkn_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavo;
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    fuzz::againstArbitraryFarEnd<vkn::VknProgram>(
        std::span(data + 1, size - 1),
        [choice](vkn::VknProgram& program) {
            program.fillBuiltInTables();
            program.RadioOptions.RR = static_cast<std::int16_t>(1 + choice % 3);
            for (int n = 1; n <= vkn::kChannels; n += 3) {
                const int base = program.RadioOptions.RR == 1 ? 1500000 : program.RadioOptions.RR == 2 ? 4600000 : 4900000;
                program.CellGrid.at(vkn::column::RxFrequency, n) = static_cast<float>(base + 250 * n);
                program.CellGrid.at(vkn::column::TxTone, n) = static_cast<float>(n);
            }
            const bool writes = choice & 0x10;
            fuzz::checkedTransfer(program, writes, [&] {
                if (writes) program.sendImageToTarget("D");
                else program.receiveImageFromTarget("U");
            });
        },
        120 * platform::kSecond);
    return 0;
}
