/*
 * Constructs the program from its machine and the QD series data.
 */
#include "qd/qd_program.h"

namespace tavo::qd {

QdProgram::QdProgram(platform::Machine& machine) : Shell(machine, qdSeries()) {}

}  // namespace tavo::qd
