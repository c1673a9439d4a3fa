// The File Utilities key of the configuration menu.
#include "shell/file_menu.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {

void VknProgram::runFileOptions() { shell::runFileOptions(*this); }

}  // namespace tavo::vkn
