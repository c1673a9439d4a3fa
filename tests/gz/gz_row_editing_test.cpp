// Deleting and inserting channel rows on the screen of gznpc; how the rows move is the series
// suite's.
#include <gtest/gtest.h>

#include "gz_session.h"

namespace tavo::gz {
namespace {

using testing::GzSession;

TEST(GzRowEditing, TheTableShowsTheChangeAtOnceAndTheGuardSeesIt) {
    GzSession s;
    s.setUp([&] {
        s.cell(column::RxFrequency, 2) = 1500000;
        s.cell(column::RxTone, 2) = 12;
        s.p.snapshotConfiguration();
    });
    s.keys({"-"});  // on channel 1: channel 2 moves up
    s.check([&] {
        EXPECT_EQ(s.at(7, 1, 42), " 01       150.0000    12      None      00");
        EXPECT_EQ(s.at(8, 1, 42), " 02         None      00      None      00");
    });
    s.keys({platform::key::Ins});  // and back down, with no question
    s.check([&] { EXPECT_EQ(s.at(8, 11, 8), "150.0000"); });
    s.keys({platform::key::Ins, "q"});
    s.check([&] { EXPECT_EQ(s.at(17, 1, 20), "(Q, Enter, or Esc) ?"); });
    s.keys({"q"});
    EXPECT_TRUE(s.run());
}

}  // namespace
}  // namespace tavo::gz
