/*
 * Leaves by throwing ProgramEnd instead of returning, once the guard's result has let the quit
 * through.
 */
#include "shell/quit_program.h"

#include "shell/config_guard.h"

namespace tavo::shell {

void quitProgram(Shell& shell) {
    std::int16_t result = 1;
    confirmDiscardChanges(shell, result);
    if (result == 0) {
        shell.drawMainScreen();
        return;
    }
    // The mask clears bits 0 and 1: a saved 0x23 goes back as 0x20.
    shell.pc.bios().poke(platform::BiosDataArea::kKeyboardFlags, shell.SavedKeyboardFlags & 0xFC);
    shell.pc.screen().cls();
    throw platform::ProgramEnd(0);
}

}  // namespace tavo::shell
