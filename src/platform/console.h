#pragma once
// The programs' ordinary screen output, as a BASIC interpreter gives it: clear screen,
// locate, colour, print at the cursor with wrap and scroll, print zones, the bell.
#include <string>
#include <string_view>

#include "platform/video_memory.h"

namespace tavo::platform {

struct CursorState {
    int row = 1, column = 1;      // 1-based
    bool visible = true;
    int startLine = 6, stopLine = 7;
    bool operator==(const CursorState&) const = default;
};

class Console {
public:
    explicit Console(VideoMemory& video);

    // Blanks the whole screen in the current colours; cursor to row 1, column 1.
    void cls();
    void locate(int row, int column);
    void setCursorVisible(bool visible);
    void setCursorShape(int startLine, int stopLine);
    // Foreground 0-31 (16 and up blink), background 0-7.
    void color(int foreground, int background);
    std::uint8_t attribute() const { return attribute_; }

    // Writes code page 437 bytes at the cursor. Character 7 sounds the bell and shows
    // nothing; every other byte shows its glyph. Past column 80 the text wraps to the
    // next row; a row end below row 24 scrolls rows 1 to 24 up.
    void print(std::string_view text);
    void newline();
    void printLine(std::string_view text) { print(text); newline(); }
    // Moves to the start of the next 14-column print zone (a PRINT comma).
    void nextZone();
    // The column where the print zone after the one holding `column` starts (column 1 starts
    // the first zone).
    static constexpr int zoneStartAfter(int column) { return ((column - 1) / kZoneWidth + 1) * kZoneWidth + 1; }

    int row() const;     // CSRLIN
    int column() const;  // POS
    const CursorState& cursor() const { return cursor_; }
    int bellCount() const { return bells_; }

private:
    static constexpr int kZoneWidth = 14;

    void putGlyph(std::uint8_t character);
    void lineFeed();

    VideoMemory& video_;
    CursorState cursor_;
    bool pendingWrap_ = false;
    std::uint8_t attribute_ = 0x07;
    int bells_ = 0;
};

}  // namespace tavo::platform
