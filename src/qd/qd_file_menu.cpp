// The File Utilities key of the configuration menu.
#include "qd/qd_program.h"
#include "shell/file_menu.h"

namespace tavo::qd {

void QdProgram::runFileOptions() { shell::runFileOptions(*this); }

}  // namespace tavo::qd
