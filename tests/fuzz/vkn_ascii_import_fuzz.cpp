// libFuzzer entry: any bytes as an ASCII configuration file of xt72pc, read by the import
// through the DOS file layer as the program reads it. Every cell and option must come out
// within what the rest of the program can use, and the whole equal on the screen to the
// snapshot the import took.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "vkn_file_fuzz_program.h"

namespace {

bool flag(const std::string& value) { return value == "Y" || value == "N"; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavo;
    vkn::VknProgram& program = fuzz::vknFileFuzzProgram();
    fuzz::offerAsFile(program, "FUZZ.TXT", data, size);
    program.importAsciiConfig();
    if (program.LastErrorNumber != 0) std::abort();
    fuzz::requireUnchangedOnTheScreen(program);

    const vkn::VknRadioOptions& o = program.RadioOptions;
    const bool bounded = o.ZL >= 1 && o.ZL <= 32 && o.TOT >= 0 && o.TOT <= 65 && o.SCDLY > 0.0f && o.SCDLY <= 4.0f &&
                         o.RR != 0 && flag(o.BM) && flag(o.BCL) && flag(o.XPRG) && flag(o.PPRG) &&
                         !program.MemoFields.name.empty() && !program.MemoFields.serialNumber.empty();
    if (!bounded) std::abort();
    for (int n = 1; n <= vkn::kChannels; ++n) {
        const auto cell = [&](int column) { return program.CellGrid.at(column, n); };
        for (int column : {vkn::column::RxFrequency, vkn::column::TxFrequency})
            if (!(cell(column) >= 0.0f && cell(column) <= 9999999.0f)) std::abort();
        for (int column : {vkn::column::RxTone, vkn::column::TxTone})
            if (!(cell(column) >= 0.0f && cell(column) <= 159.0f && cell(column) == std::floor(cell(column)))) std::abort();
        if (cell(vkn::column::LowPower) != 0.0f && cell(vkn::column::LowPower) != 1.0f) std::abort();
    }
    return 0;
}
