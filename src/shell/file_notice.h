#pragma once
// The line that names the file a load, save, import or export works on.
#include <string_view>

#include "shell/shell.h"

namespace tavo::shell {

// 27 blanks, the word ("Reading", "Writing"), 5 blanks and CurrentFileName, on a line of its
// own where the series wants a line end before it.
void showFileNotice(Shell& shell, std::string_view word);

}  // namespace tavo::shell
