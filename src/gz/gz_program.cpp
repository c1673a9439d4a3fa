/*
 * Ties the program to its machine and the GZ series.
 */
#include "gz/gz_program.h"

namespace tavo::gz {

GzProgram::GzProgram(platform::Machine& machine) : Shell(machine, gzSeries()) {}

}  // namespace tavo::gz
