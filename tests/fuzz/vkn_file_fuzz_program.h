#pragma once
// The VKN program of the file readers' fuzz targets: its tone table filled as after start-up.
#include "file_fuzz_program.h"
#include "vkn/vkn_program.h"

namespace tavo::fuzz {

inline vkn::VknProgram& vknFileFuzzProgram() {
    return fileFuzzProgramOf<vkn::VknProgram>([](vkn::VknProgram& program) { program.fillBuiltInTables(); });
}

}  // namespace tavo::fuzz
