/*
 * Drives the cursor and page moves of the QD table from one list of cases. Each case gets its own
 * machine and program, is put into a start state, makes a single move through a member pointer,
 * and has cell, page and both column flags compared. Cells are numbered down the columns of 99
 * channels, so a cell is 99 x column + channel: 305 is column 3, channel 8.
 */
#include <gtest/gtest.h>

#include "platform/test_machine.h"
#include "qd/qd_program.h"

namespace tavo::qd {
namespace {

// The flags are -1 when active and 0 when not. Pages start at channels 1, 21, 41, 61 and 81, so
// the last one holds 19 channels.
struct MoveCase {
    const char* name;
    std::int16_t cell, page, alpha, dtmf;
    void (QdProgram::*move)();
    std::int16_t cellAfter, pageAfter, alphaAfter, dtmfAfter;
};

TEST(QdNavigation, CursorAndPageMoves) {
    using P = QdProgram;
    // Alpha and DTMF have no cell numbers: CursorCell stays on the neighbouring column and the
    // flag tells them apart. Page Down clamps the channel: 278 is column 2, channel 80, and 80 +
    // 20 is held at 99, giving 2 x 99 + 99 = 297.
    const MoveCase cases[] = {
        {"Left on RX freq enters Alpha", 5, 1, 0, 0, &P::moveCursorLeft, 5, 1, -1, 0},
        {"Left in Alpha stays", 5, 1, -1, 0, &P::moveCursorLeft, 5, 1, -1, 0},
        {"Right leaves Alpha", 5, 1, -1, 0, &P::moveCursorRight, 5, 1, 0, 0},
        {"Left on RX tone", 104, 1, 0, 0, &P::moveCursorLeft, 5, 1, 0, 0},
        {"Right on BCL enters DTMF", 500, 1, 0, 0, &P::moveCursorRight, 500, 1, 0, -1},
        {"Left leaves DTMF", 500, 1, 0, -1, &P::moveCursorLeft, 500, 1, 0, 0},
        {"Right in DTMF to next Alpha", 500, 1, 0, -1, &P::moveCursorRight, 6, 1, -1, 0},
        {"Right in DTMF wraps in page", 515, 1, 0, -1, &P::moveCursorRight, 1, 1, -1, 0},
        {"Right in DTMF from 99", 594, 81, 0, -1, &P::moveCursorRight, 81, 81, -1, 0},
        {"Up on channel 1", 1, 1, 0, 0, &P::moveCursorUp, 1, 1, 0, 0},
        {"Up on channel 21", 120, 21, 0, 0, &P::moveCursorUp, 119, 1, 0, 0},
        {"Up keeps Alpha", 5, 1, -1, 0, &P::moveCursorUp, 4, 1, -1, 0},
        {"Down on channel 20", 20, 1, 0, 0, &P::moveCursorDown, 21, 21, 0, 0},
        {"Down on channel 99", 594, 81, 0, 0, &P::moveCursorDown, 594, 81, 0, 0},
        {"PgUp on page 1", 7, 1, 0, 0, &P::movePageUp, 7, 1, 0, 0},
        {"PgUp", 47, 41, 0, 0, &P::movePageUp, 27, 21, 0, 0},
        {"PgDn from page 4 on 80", 278, 61, 0, 0, &P::movePageDown, 297, 81, 0, 0},
        {"PgDn from page 4 on 75", 75, 61, 0, 0, &P::movePageDown, 95, 81, 0, 0},
        {"PgDn on page 5", 85, 81, 0, 0, &P::movePageDown, 85, 81, 0, 0},
        {"Home to column 0", 305, 1, 0, 0, &P::moveCursorHome, 8, 1, 0, 0},
        {"Home in column 0 to row 1", 28, 21, 0, 0, &P::moveCursorHome, 21, 21, 0, 0},
        {"Home from Alpha", 8, 1, -1, 0, &P::moveCursorHome, 1, 1, 0, 0},
        {"End from the left columns", 107, 1, 0, 0, &P::moveCursorEnd, 503, 1, 0, 0},
        {"End from the right columns", 305, 1, 0, 0, &P::moveCursorEnd, 515, 1, 0, 0},
        {"End on page 5", 382, 81, 0, 0, &P::moveCursorEnd, 594, 81, 0, 0},
        {"End from DTMF", 505, 1, 0, -1, &P::moveCursorEnd, 515, 1, 0, 0},
    };
    for (const MoveCase& c : cases) {
        platform::TestMachine m;
        QdProgram p(m);
        p.drawMainScreen();
        // Set after the draw, so the case starts from exactly these four values.
        p.CursorCell = c.cell;
        p.PageFirstChannel = c.page;
        p.AlphaColumnActive = c.alpha;
        p.DtmfColumnActive = c.dtmf;
        (p.*c.move)();
        EXPECT_EQ(p.CursorCell, c.cellAfter) << c.name;
        EXPECT_EQ(p.PageFirstChannel, c.pageAfter) << c.name;
        EXPECT_EQ(p.AlphaColumnActive, c.alphaAfter) << c.name;
        EXPECT_EQ(p.DtmfColumnActive, c.dtmfAfter) << c.name;
    }
}

}  // namespace
}  // namespace tavo::qd
