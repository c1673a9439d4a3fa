#pragma once
// The ten help pages of the configuration menu (H, or F1 at its key wait).
#include <string>
#include <vector>

#include "qd/qd_program.h"
#include "shell/help_pager.h"

namespace tavo::qd {

using shell::HelpLine;
using shell::HelpPage;

// The pages as shown from row 1, built from the program's names and tone table.
std::vector<HelpPage> helpPages(const QdProgram& program);

}  // namespace tavo::qd
