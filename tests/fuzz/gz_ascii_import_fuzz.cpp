// libFuzzer entry: any bytes as an ASCII configuration file of gznpc, read by the import
// through the DOS file layer as the program reads it. Every cell and option must come out
// within what the rest of the program can use, and the whole equal on the screen to the
// snapshot the import took.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gz_file_fuzz_program.h"

namespace {

bool flag(const std::string& value) { return value == "Y" || value == "N"; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavo;
    gz::GzProgram& program = fuzz::gzFileFuzzProgram();
    fuzz::offerAsFile(program, "FUZZ.TXT", data, size);
    program.importAsciiConfig();
    if (program.LastErrorNumber != 0) std::abort();
    fuzz::requireUnchangedOnTheScreen(program);

    const gz::GzRadioOptions& o = program.RadioOptions;
    const bool bounded = std::isfinite(o.EXT) && o.EXT >= 0.0f && o.TOT <= 120 && o.SCDLY > 0.0f && o.SCDLY <= 2.0f &&
                         o.PIR >= 1 && o.PIR <= gz::kChannels && o.XTIME <= 300 && flag(o.OHS) && flag(o.BM) &&
                         flag(o.CHN1) && flag(o.OFPR) && !program.MemoFields.name.empty() &&
                         !program.MemoFields.serialNumber.empty();
    if (!bounded) std::abort();
    for (int n = 1; n <= gz::kChannels; ++n) {
        const auto cell = [&](int column) { return program.CellGrid.at(column, n); };
        for (int column : {gz::column::RxFrequency, gz::column::TxFrequency})
            if (!(cell(column) >= 0.0f && cell(column) <= 9999999.0f)) std::abort();
        for (int column : {gz::column::RxTone, gz::column::TxTone})
            if (!(cell(column) >= 0.0f && cell(column) <= gz::kToneCodes && cell(column) == std::floor(cell(column))))
                std::abort();
    }
    return 0;
}
