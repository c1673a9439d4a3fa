// The work the configuration screen's key wait does once a second while no key is pressed.
#include "platform/clock.h"
#include "qd/qd_program.h"

namespace tavo::qd {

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
}

}  // namespace tavo::qd
