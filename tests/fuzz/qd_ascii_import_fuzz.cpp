// libFuzzer entry: any bytes as an ASCII configuration file, read by the import through the
// DOS file layer as the program reads it (its line ends, a last line without one, NUL bytes).
// Every value must come out within its bounds and every tag at its length, and the whole equal
// on the screen to the snapshot the import took.
#include <cstdint>
#include <cstdlib>

#include "qd/qd_ascii_config.h"
#include "qd_file_fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavo;
    qd::QdProgram& program = fuzz::fileFuzzProgram();
    fuzz::offerAsFile(program, "FUZZ.TXT", data, size);
    program.importAsciiConfig();
    if (program.LastErrorNumber != 0) std::abort();
    fuzz::requireUnchangedOnTheScreen(program);

    const qd::QdRadioOptions& o = program.RadioOptions;
    const bool bounded = ((o.ZL >= 1 && o.ZL <= 99) || o.ZL == 255) && o.RR >= 1 && o.RR <= 6 && o.TOT >= 0 &&
                         o.TOT <= 960 && o.MAXAREA >= 1 && o.MAXAREA <= 4 && o.XTIME > 0 && o.XTIME <= 500 &&
                         (o.DTMFDLY == 0 || o.DTMFDLY == 550 || o.DTMFDLY == 800 || o.DTMFDLY == 1000) &&
                         o.PRDLY > 0.0f && o.PRDLY <= 4.0f && o.SCDLY >= 0.0f && o.SCDLY <= 4.0f;
    if (!bounded) std::abort();
    for (int n = 1; n <= qd::kChannels; ++n) {
        for (int column : {qd::column::RxFrequency, qd::column::TxFrequency}) {
            const float f = program.CellGrid.at(column, n);
            if (!(f >= 0.0f && f <= 9999999.0f)) std::abort();
        }
        if (program.AlphaTag[static_cast<std::size_t>(n)].size() != 8) std::abort();
        if (program.DtmfDigits[static_cast<std::size_t>(n)].size() != 4) std::abort();
    }
    return 0;
}
