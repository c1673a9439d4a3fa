#pragma once
// The real machine's screen and keyboard: one ncursesw session on standard input and output.
#include <deque>
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/frame_diff.h"
#include "platform/key_decoder.h"
#include "platform/keyboard.h"
#include "platform/terminal_style.h"

struct screen;  // curses' SCREEN

namespace tavo::platform {

class Terminal final : public Display, public KeySource {
public:
    // Starts curses; throws std::runtime_error when the terminal cannot be driven.
    Terminal();
    // Restores the terminal as it was found.
    ~Terminal() override;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    void show(const VideoMemory& video, const CursorState& cursor) override;
    void bell() override;
    std::optional<std::string> nextKey() override;
    int wakeFd() const override { return 0; }

private:
    std::optional<TerminalInput> read();
    void decodeAvailableInput();
    void redraw();
    void paintRun(const CellRun& run);
    void showSizeNotice();
    void placeCursor();
    void setCursorVisibility(int visibility);

    ::screen* session_ = nullptr;
    ColourDepth depth_ = ColourDepth::None;
    Frame wanted_{};
    CursorState wantedCursor_{};
    std::optional<Frame> shown_;  // nothing: the terminal's contents are unknown
    int cursorVisibility_ = -1;
    bool noticeShown_ = false;
    std::deque<std::string> keys_;  // decoded, not yet taken
};

}  // namespace tavo::platform
