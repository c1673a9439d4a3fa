// libFuzzer entry: any bytes as a binary configuration file of the GZ program. The load must
// read no further than its buffer and leave every cell and option something the editor and
// the packer can hold; packing it again must give bytes only, and unpacking those the same
// configuration.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "gz/gz_program.h"
#include "platform/test_machine.h"
#include "shell/binary_config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavo;
    static platform::TestMachine machine;
    static gz::GzProgram program(machine);
    static const bool ready = [] {
        program.fillToneTable();
        machine.errors().install([](int number) {
            program.LastErrorNumber = static_cast<std::int16_t>(number);
            return platform::TrapAnswer::Continue;
        });
        return true;
    }();
    (void)ready;
    std::ofstream(machine.directory() / "FUZZ.CFG", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    program.snapshotConfiguration();  // no unsaved changes: the load asks nothing
    program.CurrentFileName = "FUZZ.CFG";
    shell::loadBinaryConfig(program);

    using gz::column::RxTone, gz::column::TxTone;
    for (int n = 1; n <= gz::kChannels; ++n) {
        for (int gridColumn = 0; gridColumn < 4; ++gridColumn) {
            const float value = program.CellGrid[static_cast<std::size_t>(gridColumn * gz::kChannels + n)];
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
