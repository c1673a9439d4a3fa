#include "qd/qd_program.h"

namespace tavo::qd {

QdProgram::QdProgram(platform::Machine& machine) : Shell(machine, shell::qdSeries()) {}

}  // namespace tavo::qd
