// The File, Memo & Print key of the configuration menu.
#include "gz/gz_program.h"
#include "shell/file_menu.h"

namespace tavo::gz {

void GzProgram::runFileOptions() { shell::runFileOptions(*this); }

}  // namespace tavo::gz
