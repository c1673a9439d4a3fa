#pragma once
// The seven help pages of the configuration menu (H, or F1 at its key wait).
#include <vector>

#include "shell/help_pager.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {

// The pages as shown from row 1, the tone tables built from the program's tone table.
std::vector<shell::HelpPage> helpPages(const VknProgram& program);

}  // namespace tavo::vkn
