#pragma once
// The ten help pages of the configuration menu (H, or F1 at its key wait).
#include <string>
#include <vector>

#include "qd/qd_program.h"

namespace tavo::qd {

struct HelpLine {
    std::string text;
    bool bright = false;
};
using HelpPage = std::vector<HelpLine>;

// The pages as shown from row 1, built from the program's names and tone table.
std::vector<HelpPage> helpPages(const QdProgram& program);

}  // namespace tavo::qd
