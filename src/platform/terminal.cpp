/*
 * Shows an 80 by 25 PC text screen through ncurses and hands out decoded keys. show copies the
 * video memory into wanted_, and redraw paints only the runs that differ from shown_, the frame
 * last sent. While shown_ is empty the whole screen is painted afresh; the size notice and the
 * callback given to the key decoder both empty it for that reason. nextKey drains curses' input
 * into keys_ before it takes one key from the front.
 */
#include "platform/terminal.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/cp437.h"
#include "platform/curses_wide.h"
#include "platform/fatal_signals.h"
#include "platform/key_decoder.h"
#include "platform/terminal_capabilities.h"

namespace tavo::platform {
namespace {

constexpr int kEscapeDelayMs = 25;
constexpr std::string_view kSizeNotice[] = {
    "Please make this window larger:",
    "at least 80 columns by 25 lines.",
};

bool tooSmall() { return LINES < VideoMemory::kRows || COLS < VideoMemory::kColumns; }

// COLORS and COLOR_PAIRS mean something only after start_color has succeeded, hence the order of
// the tests. Sixteen needs 8 * 16 = 128 pairs and Eight 64, so a terminal with 256 colours but
// only 64 pairs gets Eight.
ColourDepth startColours() {
    if (!has_colors() || start_color() == ERR) return ColourDepth::None;
    if (COLORS >= 16 && COLOR_PAIRS >= colourPairCount(ColourDepth::Sixteen))
        return ColourDepth::Sixteen;
    if (COLOR_PAIRS >= colourPairCount(ColourDepth::Eight)) return ColourDepth::Eight;
    return ColourDepth::None;
}

void definePairs(ColourDepth depth) {
    if (depth == ColourDepth::None) return;
    const int foregrounds = depth == ColourDepth::Sixteen ? 16 : 8;
    for (int background = 0; background < 8; ++background)
        for (int foreground = 0; foreground < foregrounds; ++foreground) {
            const int pair = colourPair(foreground, background, depth);
            // Pair 0 cannot be set portably with init_pair; colourPair gives it to light grey on
            // black. The others follow the index: with 16 foregrounds, 14 on background 1 is pair
            // 1 * 16 + 14 = 30.
            if (pair != 0)
                init_pair(short(pair), short(cursesColour(foreground)),
                          short(cursesColour(background)));
        }
}

std::string leaveScreenSequence() {
    const char* rmcup = tigetstr("rmcup");
    // tigetstr answers null for an absent capability and -1 for a name that is no string
    // capability; neither may be read as text. It looks at the current terminal, so newterm must
    // have run.
    if (rmcup == nullptr || rmcup == reinterpret_cast<const char*>(-1)) return {};
    return rmcup;
}

}  // namespace

Terminal::Terminal() {
    // ncurses takes the character encoding from the locale, so this must come before newterm.
    std::setlocale(LC_ALL, "");
    // Only the character set comes from the user's locale; numbers print the same everywhere.
    std::setlocale(LC_NUMERIC, "C");

    termios original{};
    // Read before newterm, which changes the modes. When standard input is no terminal this fails
    // and no rescue is armed.
    const bool haveModes = tcgetattr(STDIN_FILENO, &original) == 0;
    if (terminalCanBeDriven()) session_ = newterm(nullptr, stdout, stdin);
    if (session_ == nullptr) {
        const char* type = std::getenv("TERM");
        throw std::runtime_error(std::string("cannot drive the terminal (TERM=") +
                                 (type ? type : "") + ")");
    }
    if (haveModes) armTerminalRescue(original, leaveScreenSequence());

    // Ctrl-C and its like arrive as keys instead of raising signals, and nonl keeps Enter (13)
    // apart from Ctrl-J (10). With nodelay a read returns at once when nothing waits; the escape
    // delay bounds how long curses waits to tell a lone Esc from the start of a key sequence.
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    set_escdelay(kEscapeDelayMs);
    depth_ = startColours();
    definePairs(depth_);
}

// The rescue is disarmed last, so a fatal signal during the teardown still finds it armed.
Terminal::~Terminal() {
    curs_set(1);
    endwin();
    delscreen(session_);
    disarmTerminalRescue();
}

void Terminal::show(const VideoMemory& video, const CursorState& cursor) {
    for (int row = 1; row <= VideoMemory::kRows; ++row)
        for (int column = 1; column <= VideoMemory::kColumns; ++column)
            cellOf(wanted_, row, column) = video.cell(row, column);
    wantedCursor_ = cursor;
    redraw();
}

void Terminal::bell() { beep(); }

// In a window that is too small wanted_ keeps the newest screen, which is painted by the first
// redraw after there is room again. The notice is drawn once, not on each call.
void Terminal::redraw() {
    if (tooSmall()) {
        if (!noticeShown_) showSizeNotice();
        return;
    }
    if (shown_) {
        for (const CellRun& run : changedRuns(*shown_, wanted_)) paintRun(run);
    } else {
        erase();
        // Makes the next refresh clear the terminal and send everything, instead of relying on
        // what curses believes is there.
        clearok(stdscr, TRUE);
        for (int row = 1; row <= VideoMemory::kRows; ++row)
            paintRun({row, 1, VideoMemory::kColumns});
    }
    shown_ = wanted_;
    noticeShown_ = false;
    placeCursor();
    refresh();
}

// Runs count rows and columns from 1 and curses from 0: row 25, column 80 goes to (24, 79). The
// caller must refresh afterwards.
void Terminal::paintRun(const CellRun& run) {
    for (int i = 0; i < run.length; ++i) {
        const Cell& cell = cellOf(wanted_, run.row, run.column + i);
        const CellStyle style = cellStyle(cell.attribute, depth_);
        attr_t attributes = A_NORMAL;
        if (style.bold) attributes |= A_BOLD;
        if (style.blink) attributes |= A_BLINK;
        if (style.reverse) attributes |= A_REVERSE;
        const wchar_t glyph[2] = {wchar_t(cp437ToUnicode(cell.character)), L'\0'};
        cchar_t shape{};
        setcchar(&shape, glyph, attributes, short(style.pair), nullptr);
        mvadd_wch(run.row - 1, run.column + i - 1, &shape);
    }
}

void Terminal::showSizeNotice() {
    erase();
    clearok(stdscr, TRUE);
    const int count = int(std::size(kSizeNotice));
    for (int i = 0; i < count; ++i) {
        const std::string_view line = kSizeNotice[i];
        // In 60 columns the first line, 31 characters long, starts at (60 - 31) / 2 = 14; a window
        // narrower than the text starts it at 0.
        const int column = std::max(0, (COLS - int(line.size())) / 2);
        mvaddnstr(std::max(0, LINES / 2 - count / 2 + i), column, line.data(), int(line.size()));
    }
    setCursorVisibility(0);
    refresh();
    noticeShown_ = true;
    // The notice has overwritten the screen, so a later diff against the old frame would leave
    // parts of it standing.
    shown_.reset();
}

void Terminal::placeCursor() {
    const int visibility = cursorVisibility(wantedCursor_);
    setCursorVisibility(visibility);
    if (visibility == 0) return;
    // A cursor position outside the screen is pulled to the nearest edge: row 0 becomes 1, then 0
    // for curses.
    move(std::clamp(wantedCursor_.row, 1, VideoMemory::kRows) - 1,
         std::clamp(wantedCursor_.column, 1, VideoMemory::kColumns) - 1);
}

void Terminal::setCursorVisibility(int visibility) {
    // The cached value starts at -1, which matches no visibility, so the first call always reaches
    // curses.
    if (visibility == cursorVisibility_) return;
    // In some terminal descriptions (screen's, tmux's) the very-visible sequence only changes
    // the cursor's look and does not undo the invisible one, so a visible cursor always starts
    // as the normal one; a terminal without a distinct block cursor then stays with it.
    if (visibility == 0) curs_set(0);
    else curs_set(1);
    if (visibility == 2) curs_set(2);
    cursorVisibility_ = visibility;
}

std::optional<std::string> Terminal::nextKey() {
    // Decoded even while the window is too small, because curses reports a new window size through
    // its input.
    decodeAvailableInput();
    // While the window is too small the program's screen is not shown: keys wait until it is.
    if (keys_.empty() || tooSmall()) return std::nullopt;
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

std::optional<TerminalInput> Terminal::read() {
    wint_t wch = 0;
    const int result = get_wch(&wch);
    if (result == ERR) return std::nullopt;
    // Key codes and characters share one number, so the flag must travel with it to tell them
    // apart.
    return TerminalInput{int(wch), result == KEY_CODE_YES};
}

// Everything that waits is read at once, so no key sits in curses' buffer where a wait on
// standard input would not see it.
void Terminal::decodeAvailableInput() {
    decodeTerminalInput([this] { return read(); }, keys_, [this] {
        shown_.reset();
        noticeShown_ = false;
        redraw();
    });
}

}  // namespace tavo::platform
