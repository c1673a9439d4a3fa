// The key wait of the configuration screen in every series: its once-a-second work on the
// status lines, the keyboard locks it keeps, and F1, which shows the help and is then handed
// on like any key.
#include <gtest/gtest.h>

#include "platform/bios_data_area.h"
#include "series_rows.h"
#include "support/screen_rows.h"

namespace tavo::testing {
namespace {

namespace key = platform::key;
using platform::BiosDataArea;
using platform::kSecond;

template <class Row>
class KeyWait : public ::testing::Test {
protected:
    ProgramSession<typename Row::Program> session;
};

TYPED_TEST_SUITE(KeyWait, EverySeries::Types);

// The virtual clock starts at 01-01-2027 09:00:00 (QD shows only the date). Nothing answers on COM1: the presence
// text is normal up to the words that blink, black on grey.
TYPED_TEST(KeyWait, TheClockAndThePresenceOnTheStatusLinesEverySecond) {
    using Row = TypeParam;
    auto& s = this->session;
    const ScreenField presence = Row::kPresence;
    s.check([&] {
        EXPECT_EQ(fieldText(s, Row::kClock), Row::clockAt(0));
        EXPECT_EQ(s.p.DevicePresence, Row::kNotAnswered);
        EXPECT_EQ(fieldText(s, presence), Row::kNotDetected);
        for (int column = presence.column; column < presence.column + presence.width; ++column)
            EXPECT_EQ(s.attribute(presence.row, column), column < Row::kBlinkingColumn ? 0x07 : 0xF0) << column;
        EXPECT_EQ(s.m.screen().attribute(), 0x07);
    });
    s.m.keys().then([&] { EXPECT_EQ(fieldText(s, Row::kClock), Row::clockAt(2)); },
                    2 * kSecond);
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

TYPED_TEST(KeyWait, KeepsCapsLockOnAndNumLockOff) {
    auto& s = this->session;
    s.setUp([&] {
        const std::uint8_t flags = s.m.bios().peek(BiosDataArea::kKeyboardFlags);
        s.m.bios().poke(BiosDataArea::kKeyboardFlags,
                        static_cast<std::uint8_t>((flags & ~BiosDataArea::kCapsLock) | BiosDataArea::kNumLock));
    });
    s.check([&] {
        const std::uint8_t flags = s.m.bios().peek(BiosDataArea::kKeyboardFlags);
        EXPECT_TRUE(flags & BiosDataArea::kCapsLock);
        EXPECT_FALSE(flags & BiosDataArea::kNumLock);
    });
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

TYPED_TEST(KeyWait, F1ShowsTheHelpAndIsThenHandedOnLikeAnyKey) {
    using Row = TypeParam;
    auto& s = this->session;
    s.keys({"1", key::F1});
    s.m.keys().then([&] {
        EXPECT_EQ(s.m.row(Row::kHelpTitleRow), padded("                                Help Hints"));
    }, kSecond);
    s.keys({key::Esc});
    s.m.keys().then([&] {
        EXPECT_EQ(s.statusTitle(), "(Configuration Menu)");
        EXPECT_EQ(s.p.CursorCell, Row::kFirstReceiveCell);  // F1 moved nothing
        EXPECT_EQ(s.at(Row::kFirstReceive.row, Row::kFirstReceive.column, 8), "100.0000");
    }, kSecond);
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

// A full-screen page clears the presence; the first poll after it writes its text again.
TYPED_TEST(KeyWait, ThePresenceTextComesBackAfterAFullScreenPage) {
    using Row = TypeParam;
    auto& s = this->session;
    s.keys({"h"});
    s.m.keys().then([&] { EXPECT_EQ(s.p.DevicePresence, ""); }, kSecond);
    s.keys({key::Esc});
    s.m.keys().then([&] { EXPECT_EQ(fieldText(s, Row::kPresence), Row::kNotDetected); },
                    2 * kSecond);
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

}  // namespace
}  // namespace tavo::testing
