// The key wait of the configuration screen and the work it does once a second while no key
// is pressed.
#include "platform/clock.h"
#include "qd/qd_program.h"

namespace tavo::qd {

using platform::BiosDataArea;

void QdProgram::waitKeyWithIdle(std::string& key) {
    platform::Console& screen = pc.screen();
    const platform::CursorState entry = screen.cursor();
    for (;;) {
        // Caps Lock on and Num Lock off on every turn, whatever the user did meanwhile.
        const std::uint8_t flags = pc.bios().peek(BiosDataArea::kKeyboardFlags);
        pc.bios().poke(BiosDataArea::kKeyboardFlags,
                       static_cast<std::uint8_t>((flags | BiosDataArea::kCapsLock) & ~BiosDataArea::kNumLock));
        if (platform::dosTime(pc.clock().localTime()) != LastPollTime) {
            doIdleWork();
            screen.locate(entry.row, entry.column);
        }
        key = pc.inkey();
        if (key.empty()) continue;
        if (key.size() == 2 && key[0] == '\0' && key[1] == 59) showHelp();
        LastPollTime = platform::dosTime(pc.clock().localTime());
        return;
    }
}

void QdProgram::doIdleWork() {
    platform::Console& screen = pc.screen();
    const platform::CursorState entry = screen.cursor();
    checkChannelRange(0);
    screen.setCursorVisible(false);
    screen.locate(25, 44);
    screen.print(platform::dosDate(pc.clock().localTime()));
    screen.locate(entry.row, entry.column);
    screen.setCursorVisible(true);
    pollPresence();
    screen.locate(entry.row, entry.column);
    screen.setCursorVisible(true);
    screen.setCursorShape(1, 15);
    LastPollTime = platform::dosTime(pc.clock().localTime());
}

}  // namespace tavo::qd
