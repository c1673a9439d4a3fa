/*
 * Checks the small helpers behind the option keys: a toggle between two texts, a key that needs
 * two presses, and a step through a fixed cycle.
 */
#include "shell/option_keys.h"

#include <gtest/gtest.h>

#include <tuple>

#include "fake_shell.h"
#include "platform/test_machine.h"

namespace tavo::shell {
namespace {

TEST(OptionKeys, YesNoTogglesTreatForeignValuesAsTheOtherSide) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"N", "N", "Y"}, {"Y", "N", "N"}, {"", "N", "N"}, {"x", "N", "N"},
        {"Y", "Y", "N"}, {"N", "Y", "Y"}, {"", "Y", "Y"},
    };
    platform::TestMachine m;
    FakeShell shell(m);
    // An option equal to changesFrom flips; whatever else it holds, even nothing, becomes
    // changesFrom.
    for (const auto& [from, changesFrom, to] : cases) {
        std::string option = from;
        toggleYesNoOption(shell, option, changesFrom);
        EXPECT_EQ(option, to) << "'" << from << "' changing from " << changesFrom;
    }
}

TEST(OptionKeys, RangeKeyStepsOnEverySecondPress) {
    platform::TestMachine m;
    FakeShell shell(m);
    // The first press arms the key and the second steps and disarms it, so the state must live in
    // the shell between calls.
    for (bool steps : {false, true, false, true}) {
        EXPECT_EQ(rangeKeySteps(shell), steps);
        EXPECT_EQ(shell.RangeKeyArmed, steps ? 0 : 1);
    }
}

TEST(OptionKeys, CycleStepsAndStartsAgainFromAForeignValue) {
    constexpr std::array<float, 3> cycle{0.68f, 1.3f, 2.0f};
    EXPECT_EQ(nextInCycle(cycle, 0.68f), 1.3f);
    // The last value wraps to the first, which is also where a value outside the cycle lands.
    EXPECT_EQ(nextInCycle(cycle, 2.0f), 0.68f);
    EXPECT_EQ(nextInCycle(cycle, 0.5f), 0.68f);
}

}  // namespace
}  // namespace tavo::shell
