/*
 * Writes the transfer marks through the shell's console at whatever place its cursor stands, so
 * other output between two marks shifts the strip.
 */
#include "shell/progress_strip.h"

#include <string>

namespace tavo::shell {

namespace {
constexpr char kDownArrow = '\x19', kUpArrow = '\x18';
}

ProgressStrip::ProgressStrip(Shell& shell, int dots, std::optional<bool> cursorVisible)
    : screen_(shell.pc.screen()) {
    screen_.cls();
    screen_.print(std::string(static_cast<std::size_t>(dots), '.'));
    if (cursorVisible) screen_.setCursorVisible(*cursorVisible);
    // An empty optional does not compare equal to true, so the shape is set only for an explicit
    // true.
    if (cursorVisible == true) screen_.setCursorShape(1, 15);
    screen_.locate(1, 1);
}

void ProgressStrip::blockSent() {
    screen_.color(15, 0);
    screen_.print(std::string(1, kDownArrow));
    screen_.color(7, 0);
}

void ProgressStrip::upArrow() { screen_.print(std::string(1, kUpArrow)); }

void ProgressStrip::readTimedOut() { screen_.print("x"); }

}  // namespace tavo::shell
