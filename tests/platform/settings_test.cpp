/*
 * Checks that an unset variable gives the port's default, while a set one replaces it, even when
 * its value is the empty string.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/real_machine.h"

namespace tavo::platform {
namespace {

// The environment belongs to the whole process: clearing it first removes values inherited from
// the shell, and clearing it afterwards keeps one test's values out of the next.
class SettingsFromEnvironment : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear() {
        for (const char* name : {"TAVO_COM1", "TAVO_COM2", "TAVO_LPT1"}) unsetenv(name);
    }
};

TEST_F(SettingsFromEnvironment, UnsetKeepsTheDefaults) {
    const Settings settings = settingsFromEnvironment();
    EXPECT_EQ(settings.com1, "/dev/ttyS0");
    EXPECT_EQ(settings.com2, "/dev/ttyS1");
    EXPECT_EQ(settings.lpt1, "|lp");
}

TEST_F(SettingsFromEnvironment, SetReplacesAndEmptyLeavesThePortOut) {
    setenv("TAVO_COM1", "/dev/ttyUSB0", 1);
    setenv("TAVO_COM2", "", 1);
    setenv("TAVO_LPT1", "/tmp/printout.txt", 1);
    const Settings settings = settingsFromEnvironment();
    EXPECT_EQ(settings.com1, "/dev/ttyUSB0");
    EXPECT_EQ(settings.com2, "");
    EXPECT_EQ(settings.lpt1, "/tmp/printout.txt");
}

}  // namespace
}  // namespace tavo::platform
