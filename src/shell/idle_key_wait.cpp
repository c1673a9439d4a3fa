/*
 * Polls the keyboard in a loop and takes each change of the time text as the signal to run the
 * program's idle work. The last time seen is kept in the shell, so it carries over from one key
 * wait to the next. checkClockAndPresence is a body for such idle work: it runs the channel check,
 * draws the clock and then polls for the device.
 */
#include "shell/idle_key_wait.h"

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/using_format.h"
#include "shell/keyboard_locks.h"
#include "shell/screen_place.h"

namespace tavo::shell {

namespace {

std::string timeOfDay(Shell& shell) { return platform::dosTime(shell.pc.clock().localTime()); }

}  // namespace

void waitKeyWithIdle(Shell& shell, std::string& key) {
    platform::Console& screen = shell.pc.screen();
    const platform::CursorState entry = screen.cursor();
    for (;;) {
        // Whatever the user did to the locks meanwhile.
        keepConfigurationLocks(shell);
        const std::string now = timeOfDay(shell);
        if (now != shell.LastPollTime) {
            shell.LastPollTime = now;
            // What the program drew before (the configuration screen after a transfer) is on
            // the terminal before the idle work's poll takes its tens of milliseconds.
            shell.pc.refreshDisplay();
            shell.doIdleWork();
            // Work begun at 10:00:01 and ended at 10:00:03 stores the later time here; with
            // 10:00:01 kept, the next round would see a change and run the work again at once.
            if (shell.series.keyWait.idleTimeRenewedAfterWork) shell.LastPollTime = timeOfDay(shell);
            // The idle work may print elsewhere, so the cursor goes back to where it stood when
            // the wait began.
            screen.locate(entry.row, entry.column);
        }
        key = shell.pc.inkey();
        if (key.empty()) continue;
        if (key == platform::key::F1) shell.showHelp();
        if (shell.series.keyWait.idleTimeRenewedAfterWork) shell.LastPollTime = timeOfDay(shell);
        return;
    }
}

void checkClockAndPresence(Shell& shell, const std::function<void()>& checkAllChannels,
                           const std::function<std::string()>& pollPresence) {
    platform::Console& screen = shell.pc.screen();
    const platform::CursorState entry = screen.cursor();
    checkAllChannels();

    const platform::LocalTime now = shell.pc.clock().localTime();
    screen.setCursorVisible(false);
    screen.locate(25, 62);
    screen.print(platform::dosDate(now) + " " + platform::dosTime(now));
    // Put back before the poll, so that the cursor does not stay hidden beside the clock while the
    // poll runs.
    showBlockCursorAt(screen, entry.row, entry.column);

    const std::string outcome = pollPresence();
    if (outcome != shell.DevicePresence) {
        shell.DevicePresence = outcome;
        const PresenceTexts& texts = shell.series.presence;
        screen.setCursorVisible(false);
        screen.locate(24, 54);
        screen.print("com" + platform::formatUsing("#", {double(shell.ComPortNumber)}) + texts.unit);
        if (outcome == "T") {
            screen.print(texts.detected);
        } else {
            screen.color(16, 7);
            screen.print(texts.notDetected);
        }
        screen.color(7, 0);
    }
    showBlockCursorAt(screen, entry.row, entry.column);
}

}  // namespace tavo::shell
