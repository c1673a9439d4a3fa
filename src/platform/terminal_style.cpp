#include "platform/terminal_style.h"

#include "platform/curses_wide.h"

namespace tavo::platform {
namespace {

constexpr int kBasicColours[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
constexpr int kLightGrey = 7;

int foregroundCount(ColourDepth depth) { return depth == ColourDepth::Sixteen ? 16 : 8; }

}  // namespace

int cursesColour(int pcColour) { return kBasicColours[pcColour & 7] + (pcColour & 8); }

int colourPair(int foreground, int background, ColourDepth depth) {
    const int index = background * foregroundCount(depth) + foreground;
    // Swap light grey on black with black on black, which would otherwise be pair 0.
    if (index == kLightGrey) return 0;
    if (index == 0) return kLightGrey;
    return index;
}

int colourPairCount(ColourDepth depth) { return 8 * foregroundCount(depth); }

CellStyle cellStyle(std::uint8_t attribute, ColourDepth depth) {
    const int foreground = attribute & 0x0F;
    const int background = (attribute >> 4) & 0x07;
    const bool bright = foreground >= 8;
    CellStyle style;
    style.blink = (attribute & 0x80) != 0;
    switch (depth) {
        case ColourDepth::Sixteen:
            style.pair = colourPair(foreground, background, depth);
            break;
        case ColourDepth::Eight:
            style.pair = colourPair(foreground & 7, background, depth);
            style.bold = bright;
            break;
        case ColourDepth::None:
            style.bold = bright;
            // A bar on a lit background stays a bar on a monochrome terminal.
            style.reverse = background != 0;
            break;
    }
    return style;
}

int cursorVisibility(const CursorState& cursor) {
    if (!cursor.visible) return 0;
    // A cursor that starts at the top or covers half the cell or more is a block.
    const bool block = cursor.startLine <= 1 || cursor.stopLine - cursor.startLine >= 3;
    return block ? 2 : 1;
}

}  // namespace tavo::platform
