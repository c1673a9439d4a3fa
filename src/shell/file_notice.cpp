/*
 * Writes one screen line from the caller's word and CurrentFileName, so callers must set
 * CurrentFileName before they call.
 */
#include "shell/file_notice.h"

#include <string>

namespace tavo::shell {

void showFileNotice(Shell& shell, std::string_view word) {
    platform::Console& screen = shell.pc.screen();
    if (shell.series.fileNotice.lineEndBefore) screen.newline();
    screen.print(std::string(27, ' '));
    screen.print(word);
    screen.print("     ");
    screen.printLine(shell.CurrentFileName);
}

}  // namespace tavo::shell
