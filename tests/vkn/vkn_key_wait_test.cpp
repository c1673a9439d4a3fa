// The key wait of the configuration screen and its once-a-second work.
#include <gtest/gtest.h>

#include "vkn_session.h"

namespace tavo::vkn {
namespace {

namespace key = platform::key;
using platform::BiosDataArea;
using platform::kSecond;
using testing::VknSession;

TEST(VknKeyWait, DateTimeAndPresenceOnTheStatusLinesEverySecond) {
    VknSession s;  // the virtual clock starts at 01-01-2027 09:00:00
    s.check([&] {
        EXPECT_EQ(s.at(25, 62, 19), "01-01-2027 09:00:00");
        // No unit answers: "F", with the blinking text behind the port.
        EXPECT_EQ(s.p.DevicePresence, "F");
        EXPECT_EQ(s.at(24, 54, 23), "com1 Pgmr  not detected");
        EXPECT_EQ(s.attribute(24, 54), 0x07);
        // Column 64 is the blank just before "not"; 0xF0 is reversed video with the blink bit,
        // while "com1" keeps the normal 0x07.
        EXPECT_EQ(s.attribute(24, 64), 0xF0);
    });
    // The delay is virtual time, so the clock line moves on exactly two seconds without a real
    // wait.
    s.m.keys().then([&] { EXPECT_EQ(s.at(25, 62, 19), "01-01-2027 09:00:02"); }, 2 * kSecond);
    s.run();
}

TEST(VknKeyWait, ThePresenceTextComesBackAfterAFullScreenPage) {
    VknSession s;
    s.keys({"h"});
    // The presence is emptied while the help page covers the status line, so the text has to be
    // written anew after Esc.
    s.m.keys().then([&] { EXPECT_EQ(s.p.DevicePresence, ""); }, kSecond);
    s.keys({key::Esc});
    s.m.keys().then([&] { EXPECT_EQ(s.at(24, 54, 23), "com1 Pgmr  not detected"); }, 2 * kSecond);
    s.run();
}

TEST(VknKeyWait, KeepsCapsLockOnAndNumLockOff) {
    VknSession s;
    s.setUp([&] {
        const std::uint8_t flags = s.m.bios().peek(BiosDataArea::kKeyboardFlags);
        // Sets both locks the wrong way round and keeps the other flag bits, so the key wait
        // itself has to correct them.
        s.m.bios().poke(BiosDataArea::kKeyboardFlags,
                        static_cast<std::uint8_t>((flags & ~BiosDataArea::kCapsLock) | BiosDataArea::kNumLock));
    });
    s.check([&] {
        const std::uint8_t flags = s.m.bios().peek(BiosDataArea::kKeyboardFlags);
        EXPECT_TRUE(flags & BiosDataArea::kCapsLock);
        EXPECT_FALSE(flags & BiosDataArea::kNumLock);
    });
    s.run();
}

TEST(VknKeyWait, F1ShowsTheHelpAndIsThenHandedOnLikeAnyKey) {
    VknSession s;
    s.keys({"1", key::F1});
    s.m.keys().then([&] { EXPECT_EQ(s.m.row(1).substr(0, 42), "                                Help Hints"); }, kSecond);
    s.keys({key::Esc});
    s.m.keys().then([&] {
        EXPECT_EQ(s.at(25, 21, 20), "(Configuration Menu)");
        EXPECT_EQ(s.p.CursorCell, 21);  // F1 moved nothing
        EXPECT_EQ(s.at(5, 13, 8), "100.0000");
    }, kSecond);
    s.run();
}

}  // namespace
}  // namespace tavo::vkn
