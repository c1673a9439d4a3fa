// The File Utilities key of the configuration menu and the menu's way to the QD file formats.
#include "qd/qd_program.h"
#include "shell/file_menu.h"

namespace tavo::qd {

void QdProgram::runFileOptions() { shell::runFileOptions(*this); }

void QdProgram::printOrExportConfig(std::int16_t& flag) {
    if (flag == 0) exportAsciiConfig();
    else printConfiguration();
}

}  // namespace tavo::qd
