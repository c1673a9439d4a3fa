// The key wait of the configuration screen and its once-a-second work.
#include <gtest/gtest.h>

#include "gz_session.h"

namespace tavo::gz {
namespace {

namespace key = platform::key;
using platform::BiosDataArea;
using platform::kSecond;
using testing::GzSession;

TEST(GzKeyWait, DateTimeAndPresenceOnTheStatusLinesEverySecond) {
    GzSession s;  // the virtual clock starts at 01-01-2027 09:00:00
    s.check([&] {
        EXPECT_EQ(s.at(25, 62, 19), "01-01-2027 09:00:00");
        // No radio answers: "F", with the blinking black on grey text behind the port.
        EXPECT_EQ(s.p.DevicePresence, "F");
        EXPECT_EQ(s.at(24, 54, 24), "com1 GZ/GWZ not detected");
        EXPECT_EQ(s.attribute(24, 65), 0x07);
        EXPECT_EQ(s.attribute(24, 66), 0xF0);
        EXPECT_EQ(s.attribute(24, 77), 0xF0);
        EXPECT_EQ(s.m.screen().attribute(), 0x07);
    });
    s.m.keys().then([&] { EXPECT_EQ(s.at(25, 62, 19), "01-01-2027 09:00:02"); }, 2 * kSecond);
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

TEST(GzKeyWait, KeepsCapsLockOnAndNumLockOff) {
    GzSession s;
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

TEST(GzKeyWait, F1ShowsTheHelpAndIsThenHandedOnLikeAnyKey) {
    GzSession s;
    s.keys({"1", key::F1});
    s.m.keys().then([&] { EXPECT_EQ(s.m.row(1).substr(0, 42), "                                Help Hints"); }, kSecond);
    s.keys({key::Esc});
    s.m.keys().then([&] {
        EXPECT_EQ(s.at(25, 21, 20), "(Configuration Menu)");
        EXPECT_EQ(s.p.CursorCell, 1);  // F1 moved nothing
        EXPECT_EQ(s.at(7, 11, 8), "100.0000");
    }, kSecond);
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

TEST(GzKeyWait, ComPortKeyWritesTheNewPortWhereThePresenceStands) {
    GzSession s;
    s.keys({"/"});
    s.keys({" "});  // COM2 is not installed: its page waits for a key
    s.m.keys().then([&] {
        EXPECT_EQ(s.p.ComPortNumber, 2);
        EXPECT_EQ(s.at(24, 54, 24), "com2 GZ/GWZ not detected");
    }, kSecond);
    s.run();
    EXPECT_TRUE(s.m.keys().finished());
}

}  // namespace
}  // namespace tavo::gz
