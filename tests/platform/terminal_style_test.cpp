/*
 * Checks how PC text attributes and cursor shapes become something a curses terminal can show, at
 * each colour depth. The style cases take their expected pairs from colourPair, so the numbering
 * itself is held only by the pair test before them.
 */
#include "platform/terminal_style.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/curses_wide.h"

namespace tavo::platform {
namespace {

// The PC has blue as 1 and red as 4, curses the reverse, so PC 9 (bright blue) must become
// COLOR_BLUE + 8, which is 12.
TEST(CursesColour, FollowsThePcOrderAndPutsBrightColoursAboveEight) {
    const int expected[16] = {
        COLOR_BLACK,     COLOR_BLUE,        COLOR_GREEN,        COLOR_CYAN,
        COLOR_RED,       COLOR_MAGENTA,     COLOR_YELLOW,       COLOR_WHITE,
        COLOR_BLACK + 8, COLOR_BLUE + 8,    COLOR_GREEN + 8,    COLOR_CYAN + 8,
        COLOR_RED + 8,   COLOR_MAGENTA + 8, COLOR_YELLOW + 8,   COLOR_WHITE + 8,
    };
    for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(cursesColour(pc), expected[pc]) << pc;
}

TEST(ColourPair, GivesEveryCombinationItsOwnPairWithLightGreyOnBlackAsPairZero) {
    for (const auto depth : {ColourDepth::Eight, ColourDepth::Sixteen}) {
        const int foregrounds = depth == ColourDepth::Sixteen ? 16 : 8;
        std::set<int> pairs;
        for (int background = 0; background < 8; ++background)
            for (int foreground = 0; foreground < foregrounds; ++foreground) {
                const int pair = colourPair(foreground, background, depth);
                EXPECT_GE(pair, 0);
                EXPECT_LT(pair, colourPairCount(depth));
                pairs.insert(pair);
            }
        // The set drops duplicates, so the sizes match only if no two combinations share a pair: 8
        // * 8 = 64 with eight colours, 16 * 8 = 128 with sixteen.
        EXPECT_EQ(int(pairs.size()), colourPairCount(depth));
        EXPECT_EQ(colourPair(7, 0, depth), 0);
    }
}

TEST(CellStyle, ShowsBrightBlinkAndBackgroundAsTheTerminalCan) {
    struct Case {
        std::uint8_t attribute;
        ColourDepth depth;
        CellStyle style;
    };
    // The low nibble is the foreground, the next three bits the background, the top bit blink.
    // 0x1E is 14 on 1: with eight colours it becomes pair (6, 1) plus bold, while sixteen colours
    // need no bold.
    const Case cases[] = {
        {0x07, ColourDepth::Eight, {0, false, false, false}},
        {0x0F, ColourDepth::Eight, {0, true, false, false}},
        {0x1E, ColourDepth::Eight, {colourPair(6, 1, ColourDepth::Eight), true, false, false}},
        {0x84, ColourDepth::Eight, {colourPair(4, 0, ColourDepth::Eight), false, true, false}},
        {0x0F, ColourDepth::Sixteen, {colourPair(15, 0, ColourDepth::Sixteen), false, false, false}},
        {0x9E, ColourDepth::Sixteen, {colourPair(14, 1, ColourDepth::Sixteen), false, true, false}},
        {0x70, ColourDepth::None, {0, false, false, true}},
        {0x0F, ColourDepth::None, {0, true, false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellStyle(c.attribute, c.depth), c.style) << int(c.attribute);
}

TEST(CursorVisibility, HiddenUnderlineOrBlock) {
    struct Case {
        CursorState cursor;
        int visibility;
    };
    // The last two numbers are the first and last scan line of the cursor.
    const Case cases[] = {
        {{1, 1, false, 6, 7}, 0},
        {{1, 1, true, 6, 7}, 1},    // the normal underline
        {{1, 1, true, 1, 15}, 2},   // the visible block
        {{1, 1, true, 0, 7}, 2},
        {{1, 1, true, 4, 7}, 2},    // half a cell
        {{1, 1, true, 7, 7}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cursorVisibility(c.cursor), c.visibility)
            << c.cursor.visible << " " << c.cursor.startLine << "-" << c.cursor.stopLine;
}

}  // namespace
}  // namespace tavo::platform
