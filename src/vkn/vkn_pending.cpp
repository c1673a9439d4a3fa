// What the configuration files will do: for now nothing. They come with the file menu; each
// definition here goes when its routine is written.
#include "vkn/vkn_program.h"

namespace tavo::vkn {

void VknProgram::runFileOptions() {}
void VknProgram::importAsciiConfig() {}
void VknProgram::printOrExportConfig(std::int16_t&) {}

}  // namespace tavo::vkn
