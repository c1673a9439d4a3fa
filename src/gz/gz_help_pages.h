#pragma once
// The five help pages of the configuration menu (H, or F1 at its key wait).
#include <vector>

#include "gz/gz_program.h"
#include "shell/help_pager.h"

namespace tavo::gz {

// The pages as shown from row 1, the tone table built from the program's tone table.
std::vector<shell::HelpPage> helpPages(const GzProgram& program);

}  // namespace tavo::gz
