// The configuration screen's option panel with values the editor's keys never give.
#include <gtest/gtest.h>

#include "qd/qd_test_program.h"
#include "support/screen_rows.h"

namespace tavo::qd {
namespace {

// Open Channel Scan, which only an import brings, is ZL 255: too wide for the field "##", it
// is written in full behind "%" and cut at column 80, so nothing of it reaches the column
// heads below.
TEST(QdScreen, AValueTooWideForItsFieldStopsAtTheEndOfItsRow) {
    testing::TestProgram fitting;
    fitting.program.drawMainScreen();
    testing::TestProgram t;
    t.program.RadioOptions.ZL = 255;
    t.program.drawMainScreen();
    EXPECT_EQ(t.machine.row(3).substr(50), "I  = Zendral Chan         = %2");
    tavo::testing::expectSameRowsBut(t.machine, fitting.machine, 3);
}

}  // namespace
}  // namespace tavo::qd
