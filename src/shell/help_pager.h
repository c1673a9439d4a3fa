#pragma once
// The help pages of the configuration menu, one screen at a time.
#include <string>
#include <vector>

#include "shell/shell.h"

namespace tavo::shell {

struct HelpLine {
    std::string text;
    bool bright = false;
};
using HelpPage = std::vector<HelpLine>;

// A page of plain lines.
HelpPage plainHelpPage(const std::vector<std::string>& lines);

// The hints page that opens the help of a whole-table series: the Ins key, the start-up file, COM2, the tone-code
// limit of the program (its lines as given), the option keys and the file-name rules.
HelpPage hintsHelpPage(const Series& series, const std::vector<std::string>& toneCodeLimitLines);

// Shows the pages from row 1, each with ContinuePrompt at row 25: H, Enter or F1 turns to the
// next page, and after the last one shows the welcome pages; any other key leaves. Ends with
// the configuration screen drawn again.
void showHelpPages(Shell& shell, const std::vector<HelpPage>& pages);

}  // namespace tavo::shell
