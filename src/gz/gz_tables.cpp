// The tone values by tone code, built into the program: codes 1-50 are CTCSS tones (Hz).
#include "gz/gz_program.h"
#include "shell/tone_codes.h"

namespace tavo::gz {

void GzProgram::fillBuiltInTables() {
    for (int code = 1; code <= kToneCodes; ++code)
        ToneTable[static_cast<std::size_t>(code)] = shell::ctcssTones()[static_cast<std::size_t>(code - 1)];
}

}  // namespace tavo::gz
