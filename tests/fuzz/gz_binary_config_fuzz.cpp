// libFuzzer entry: any bytes as a binary configuration file of the GZ program. The load must
// read no further than its buffer and leave every cell and option something the editor and
// the packer can hold, equal on the screen to the snapshot the load took; packing it again
// must give bytes only, and unpacking those the same configuration.
#include <cstdint>
#include <cstdlib>

#include "gz_file_fuzz_program.h"
#include "shell/binary_config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavo;
    gz::GzProgram& program = fuzz::gzFileFuzzProgram();
    fuzz::offerAsFile(program, "FUZZ.CFG", data, size);
    shell::loadBinaryConfig(program);
    fuzz::requireUnchangedOnTheScreen(program);

    using gz::column::RxTone, gz::column::TxTone;
    for (int n = 1; n <= gz::kChannels; ++n) {
        for (int gridColumn = 0; gridColumn < 4; ++gridColumn) {
            const float value = program.CellGrid.at(gridColumn, n);
            const float highest = gridColumn == RxTone || gridColumn == TxTone ? gz::kToneCodes : 9999999;
            if (!(value >= 0.0f && value <= highest)) std::abort();
        }
    }
    const gz::GzRadioOptions& o = program.RadioOptions;
    if (o.PIR < 1 || o.PIR > gz::kChannels || o.RR < 1 || o.RR > 2 || o.EXT < 0 || o.EXT > 0.95f) std::abort();

    const std::vector<float> loaded = program.CellGrid;
    const std::string memo = program.MemoFields.name;
    program.packRadioImage();
    for (const std::int16_t byte : program.RadioImage)
        if (byte < 0 || byte > 255) std::abort();
    // Whatever packed cleanly reads back as it was.
    if (program.PackStatus == "OK" && loaded == program.CellGrid) {
        program.unpackRadioImage();
        if (program.CellGrid != loaded || program.MemoFields.name != memo) std::abort();
    }
    return 0;
}
