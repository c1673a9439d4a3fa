// libFuzzer entry: any bytes as a binary configuration file of the VKN program. The load must
// read no further than its buffer and leave every cell and option something the editor and
// the packer can hold, equal on the screen to the snapshot the load took; packing it again
// must give bytes only.
#include <cstdint>
#include <cstdlib>

#include "shell/binary_config_file.h"
#include "vkn_file_fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavo;
    vkn::VknProgram& program = fuzz::vknFileFuzzProgram();
    fuzz::offerAsFile(program, "FUZZ.CFG", data, size);
    shell::loadBinaryConfig(program);
    fuzz::requireUnchangedOnTheScreen(program);

    using vkn::column::RxTone, vkn::column::TxTone, vkn::column::LowPower;
    for (int n = 1; n <= vkn::kChannels; ++n) {
        for (int gridColumn = 0; gridColumn < 5; ++gridColumn) {
            const float value = program.CellGrid.at(gridColumn, n);
            const float highest = gridColumn == LowPower ? 1 : gridColumn == RxTone || gridColumn == TxTone ? 255 : 9999999;
            if (!(value >= 0.0f && value <= highest)) std::abort();
        }
    }
    const vkn::VknRadioOptions& o = program.RadioOptions;
    if (o.ZL < 1 || o.ZL > 32 || o.RR < 1 || o.RR > 3) std::abort();

    program.packRadioImage();
    for (const std::int16_t byte : program.RadioImage)
        if (byte < 0 || byte > 255) std::abort();
    return 0;
}
