// Configuration-menu handlers and program routines whose full form is still to come. Each
// leaves the configuration as it is, so a key that reaches one does no harm.
#include "qd/qd_program.h"
#include "shell/serial_port.h"

namespace tavo::qd {

void QdProgram::showHelp() {}
void QdProgram::runFileOptions() {}
void QdProgram::changeComPortKey() { shell::changeComPort(*this); }
void QdProgram::snapshotConfiguration() {}
bool QdProgram::configurationChanged() const { return false; }

}  // namespace tavo::qd
