#pragma once
// How a PC text attribute and cursor look on a curses terminal. Pure functions, so the
// mapping can be checked without a terminal.
#include <cstdint>

#include "platform/console.h"

namespace tavo::platform {

// What the terminal offers: no colour, the 8 basic colours (bright by bold), or 16.
enum class ColourDepth { None, Eight, Sixteen };

// The curses colour number of a PC colour 0-15 (PC 1 is blue and 4 red, curses the reverse);
// 8-15 are the bright ones, curses colours 8-15 on a 16-colour terminal.
int cursesColour(int pcColour);

// One colour pair for each foreground (8 or 16 of them) on each of the 8 backgrounds; light
// grey on black is pair 0, the pair curses starts with.
int colourPair(int foreground, int background, ColourDepth depth);
int colourPairCount(ColourDepth depth);

struct CellStyle {
    int pair = 0;
    bool bold = false, blink = false, reverse = false;
    bool operator==(const CellStyle&) const = default;
};
CellStyle cellStyle(std::uint8_t attribute, ColourDepth depth);

// curs_set's argument: 0 hidden, 1 normal (an underline), 2 very visible (a block).
int cursorVisibility(const CursorState& cursor);

}  // namespace tavo::platform
