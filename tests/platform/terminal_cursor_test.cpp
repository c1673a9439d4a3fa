// The bytes the terminal gets when the cursor comes back after being hidden: whatever the
// terminal description, the normal cursor is turned on first, then the block where the
// description has one (in some descriptions the block sequence alone does not undo the hiding).
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/terminal.h"
#include "platform/video_memory.h"
// Last: its capability macros would rename members of the headers above.
#include <term.h>

namespace tavo::platform {
namespace {

constexpr char kMark[] = "<<shown>>";

// What a terminal description says, or "" where it says nothing.
std::string capability(const char* terminal, const char* name) {
    int status = 0;
    if (setupterm(terminal, STDOUT_FILENO, &status) != 0) return {};
    const char* value = tigetstr(name);
    const std::string text = value == nullptr || value == reinterpret_cast<const char*>(-1) ? "" : value;
    del_curterm(cur_term);
    return text;
}

// The child shows a screen with the cursor hidden, then with the block cursor, and marks the
// end of what the terminal got before it ends; the parent collects the bytes up to the mark.
std::string bytesOfHiddenThenBlockCursor(const char* terminal) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, &size);
    if (child == 0) {
        setenv("TERM", terminal, 1);
        Terminal screen;
        VideoMemory video;
        CursorState cursor;
        cursor.visible = false;
        screen.show(video, cursor);
        cursor.visible = true;
        cursor.startLine = 1;
        cursor.stopLine = 15;
        screen.show(video, cursor);
        (void)!::write(STDOUT_FILENO, kMark, sizeof kMark - 1);
        _exit(0);  // without the restore, whose own bytes would hide the fault
    }
    std::string bytes;
    char chunk[4096];
    for (ssize_t n; bytes.find(kMark) == std::string::npos && (n = ::read(master, chunk, sizeof chunk)) > 0;)
        bytes.append(chunk, static_cast<std::size_t>(n));
    ::close(master);
    waitpid(child, nullptr, 0);
    return bytes.substr(0, bytes.find(kMark));
}

TEST(TerminalCursor, AShownCursorIsVisibleInEveryTerminalDescription) {
    for (const char* terminal : {"screen", "screen-256color", "tmux-256color", "xterm-256color"}) {
        const std::string hide = capability(terminal, "civis"), normal = capability(terminal, "cnorm"),
                          block = capability(terminal, "cvvis");
        if (hide.empty() || normal.empty()) {
            ADD_FAILURE() << "no terminal description for " << terminal;
            continue;
        }
        const std::string bytes = bytesOfHiddenThenBlockCursor(terminal);
        const std::size_t hidden = bytes.rfind(hide);
        ASSERT_NE(hidden, std::string::npos) << terminal;
        const std::size_t shown = bytes.find(normal, hidden);
        EXPECT_NE(shown, std::string::npos) << terminal;
        if (!block.empty() && shown != std::string::npos) {
            EXPECT_NE(bytes.find(block, shown + normal.size()), std::string::npos) << terminal;
        }
    }
}

}  // namespace
}  // namespace tavo::platform
