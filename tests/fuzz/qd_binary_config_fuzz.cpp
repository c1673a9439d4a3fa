// libFuzzer entry: any bytes as a binary configuration file. The load must read no further
// than its buffer, and leave every cell, tag, digit group and option something the editor and
// the packer can hold, equal on the screen to the snapshot the load took; packing it again
// must give bytes only.
#include <cstdint>
#include <cstdlib>

#include "qd_file_fuzz_program.h"
#include "shell/binary_config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavo;
    qd::QdProgram& program = fuzz::fileFuzzProgram();
    fuzz::offerAsFile(program, "FUZZ.CFG", data, size);
    shell::loadBinaryConfig(program);
    fuzz::requireUnchangedOnTheScreen(program);

    for (int cell = 1; cell <= program.series.lastCell(); ++cell) {
        const float value = program.CellGrid[static_cast<std::size_t>(cell)];
        if (!(value >= 0.0f && value <= 9999999.0f)) std::abort();
    }
    for (int n = 1; n <= qd::kChannels; ++n)
        if (program.AlphaTag[static_cast<std::size_t>(n)].size() != 8 ||
            program.DtmfDigits[static_cast<std::size_t>(n)].size() != 4)
            std::abort();
    const qd::QdRadioOptions& o = program.RadioOptions;
    if (o.ZL < 1 || o.ZL > 99 || o.RR < 0 || o.RR > 7) std::abort();

    program.ChecksOff = -1;
    program.packRadioImage();
    for (const std::int16_t byte : program.RadioImage)
        if (byte < 0 || byte > 255) std::abort();
    return 0;
}
