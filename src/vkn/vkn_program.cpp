/*
 * Constructs the program on the given machine with the VKN series constants.
 */
#include "vkn/vkn_program.h"

namespace tavo::vkn {

VknProgram::VknProgram(platform::Machine& machine) : Shell(machine, vknSeries()) {}

}  // namespace tavo::vkn
