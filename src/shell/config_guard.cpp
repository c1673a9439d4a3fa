// The unsaved-changes guard: asks before a configuration that differs from its last snapshot is
// replaced or the program ends.
#include "shell/config_guard.h"

#include <string>

#include "shell/line_input.h"

namespace tavo::shell {

void confirmDiscardChanges(Shell& shell, std::int16_t& result) {
    result = 1;
    if (!shell.configurationChanged()) return;

    platform::Console& screen = shell.pc.screen();
    screen.cls();
    const std::vector<std::string>& lines = shell.series.guard.pageLines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        screen.print(lines[i]);
        if (i + 1 < lines.size()) screen.newline();
    }
    for (;;) {
        std::string key;
        waitForKey(shell, key);
        // Only the capital Q answers: the menu keeps Caps Lock on, so the plain key gives it.
        if (key == platform::key::Enter || key == "Q") {
            result = 1;
            screen.newline();
            return;
        }
        if (key == platform::key::Esc) {
            result = 0;
            return;
        }
    }
}

}  // namespace tavo::shell
