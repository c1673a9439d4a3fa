// The configuration screen's option panel with values the editor's keys never give.
#include <gtest/gtest.h>

#include "qd/qd_program.h"
#include "support/screen_rows.h"

namespace tavo::qd {
namespace {

// Open Channel Scan, which only an import brings, is ZL 255: too wide for the field "##", it
// is written in full behind "%" and cut at column 80, so nothing of it reaches the column
// heads below.
TEST(QdScreen, AValueTooWideForItsFieldStopsAtTheEndOfItsRow) {
    tavo::testing::expectOnlyPanelRowDiffers<tavo::testing::DrawnScreen<QdProgram>>(
        [](QdRadioOptions& o) { o.ZL = 255; }, [](QdRadioOptions&) {}, 3, "I  = Zendral Chan         = %2", "ZL");
}

}  // namespace
}  // namespace tavo::qd
