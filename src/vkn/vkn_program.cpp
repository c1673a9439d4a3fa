#include "vkn/vkn_program.h"

namespace tavo::vkn {

VknProgram::VknProgram(platform::Machine& machine) : Shell(machine, shell::vknSeries()) {}

}  // namespace tavo::vkn
