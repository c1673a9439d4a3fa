#include "gz/gz_program.h"

namespace tavo::gz {

GzProgram::GzProgram(platform::Machine& machine) : Shell(machine, shell::gzSeries()) {}

}  // namespace tavo::gz
