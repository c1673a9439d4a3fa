#pragma once
// The GZ program of the file readers' fuzz targets: its tone table filled as after start-up.
#include "file_fuzz_program.h"
#include "gz/gz_program.h"

namespace tavo::fuzz {

inline gz::GzProgram& gzFileFuzzProgram() {
    return fileFuzzProgramOf<gz::GzProgram>([](gz::GzProgram& program) { program.fillBuiltInTables(); });
}

}  // namespace tavo::fuzz
