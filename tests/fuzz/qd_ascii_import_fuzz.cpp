// libFuzzer entry: any bytes as one line of an ASCII configuration file; the import must stay
// within the line and leave every value within its bounds.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/test_machine.h"
#include "qd/qd_ascii_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavo;
    static platform::TestMachine machine;
    static qd::QdProgram program(machine);
    static const bool tablesFilled = (program.fillBuiltInTables(), true);
    (void)tablesFilled;
    qd::resetForAsciiImport(program);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Lines as the file reader splits them.
    std::size_t start = 0;
    while (start <= bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        qd::importAsciiLine(program, bytes.substr(start, end - start));
        start = end + 1;
    }
    const qd::QdRadioOptions& o = program.RadioOptions;
    const bool bounded = ((o.ZL >= 1 && o.ZL <= 99) || o.ZL == 255) && o.RR >= 1 && o.RR <= 6 && o.TOT >= 0 &&
                         o.TOT <= 960 && o.MAXAREA >= 1 && o.MAXAREA <= 4 && o.XTIME >= 0 && o.XTIME <= 500;
    if (!bounded) std::abort();
    for (int n = 1; n <= qd::kChannels; ++n) {
        const float rx = program.CellGrid[static_cast<std::size_t>(n)];
        if (!(rx >= 0.0f && rx <= 9999999.0f)) std::abort();
        if (program.AlphaTag[static_cast<std::size_t>(n)].size() > 8) std::abort();
    }
    return 0;
}
