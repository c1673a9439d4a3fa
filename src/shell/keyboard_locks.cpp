/*
 * Changes the lock bits in the BIOS keyboard flags with one read and one write, carrying the
 * remaining bits over as they were read.
 */
#include "shell/keyboard_locks.h"

namespace tavo::shell {

using platform::BiosDataArea;

void keepConfigurationLocks(Shell& shell, bool shiftReleased) {
    constexpr std::uint8_t kShiftBits = 0x03;
    platform::BiosDataArea& bios = shell.pc.bios();
    const std::uint8_t cleared = BiosDataArea::kNumLock | (shiftReleased ? kShiftBits : 0);
    bios.poke(BiosDataArea::kKeyboardFlags,
              static_cast<std::uint8_t>((bios.peek(BiosDataArea::kKeyboardFlags) | BiosDataArea::kCapsLock) & ~cleared));
}

}  // namespace tavo::shell
