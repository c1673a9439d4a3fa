#pragma once
// The QD program of the file readers' fuzz targets: its tables filled and its tags blank as
// after start-up.
#include <string>

#include "file_fuzz_program.h"
#include "qd/qd_program.h"

namespace tavo::fuzz {

inline qd::QdProgram& fileFuzzProgram() {
    return fileFuzzProgramOf<qd::QdProgram>([](qd::QdProgram& program) {
        program.fillBuiltInTables();
        program.lowLevel.calibrateDelayLoop();
        for (int n = 1; n <= qd::kChannels; ++n) {
            program.AlphaTag[static_cast<std::size_t>(n)] = std::string(8, ' ');
            program.DtmfDigits[static_cast<std::size_t>(n)] = std::string(4, ' ');
        }
    });
}

}  // namespace tavo::fuzz
