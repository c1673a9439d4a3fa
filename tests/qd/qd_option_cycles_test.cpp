/*
 * Presses the option keys' step routines and compares the option after each press. The first test
 * runs a shared template over plain cycles; the other two cover steps that depend on a second
 * value, the armed flag or the every-PTT option.
 */
#include <gtest/gtest.h>

#include "platform/test_machine.h"
#include "qd/qd_program.h"

namespace tavo::qd {
namespace {

struct CycleCase {
    // A float because some options take halves; 0.5 and 2.5 are exact, so equality comparison
    // holds.
    float from;
    std::vector<float> then;  // the values after each press
};

// Each step routine from values in its cycle and from values only a load or import brings.
template <typename Option>
void expectCycle(void (QdProgram::*step)(), Option QdRadioOptions::*option, const std::vector<CycleCase>& cases,
                 const char* name) {
    for (const CycleCase& c : cases) {
        platform::TestMachine m;
        QdProgram p(m);
        p.RadioOptions.*option = static_cast<Option>(c.from);
        // Presses build on each other: one program runs through the whole list.
        for (float expected : c.then) {
            (p.*step)();
            EXPECT_EQ(static_cast<float>(p.RadioOptions.*option), expected) << name << " from " << c.from;
        }
    }
}

TEST(QdOptionCycles, StepRoutinesFromInCycleAndForeignValues) {
    // From 2.5 the step adds 1 to give 3.5; a further 1 would pass 4, so it returns to 1.
    expectCycle(&QdProgram::stepPriorityDelay, &QdRadioOptions::PRDLY, {{1, {2, 3, 4, 1}}, {2.5f, {3.5f, 1}}}, "P");
    expectCycle(&QdProgram::stepMaxAreas, &QdRadioOptions::MAXAREA, {{1, {2, 3, 4, 1}}, {9, {1}}}, "A");
    expectCycle(&QdProgram::stepTimeOutTimer, &QdRadioOptions::TOT,
                {{0, {15, 30, 60, 120, 240, 480, 960, 0}}, {100, {0}}}, "T");
    expectCycle(&QdProgram::stepScanDelay, &QdRadioOptions::SCDLY, {{0.5f, {1, 2, 4, 0.5f}}, {3, {0.5f}}}, "S");
    expectCycle(&QdProgram::stepXmitNoAudio, &QdRadioOptions::XTIME, {{165, {300, 400, 500, 165}}, {250, {165}}}, "X");
    // Unlike the lists above, a foreign delay stays put: 0 and 700 are unchanged by a press.
    expectCycle(&QdProgram::stepDtmfDelay, &QdRadioOptions::DTMFDLY,
                {{550, {800, 1000, 550}}, {0, {0}}, {700, {700}}}, "]");
    expectCycle(&QdProgram::stepZlChannel, &QdRadioOptions::ZL, {{1, {2}}, {99, {1}}, {255, {1}}}, "I");
}

TEST(QdOptionCycles, RadioRangeStepsOnEverySecondPress) {
    platform::TestMachine m;
    QdProgram p(m);
    const std::pair<std::int16_t, std::int16_t> expected[] = {{1, 1}, {2, 0}, {2, 1}, {3, 0}};
    for (const auto& [range, armed] : expected) {
        p.stepRadioRange();
        EXPECT_EQ(p.RadioOptions.RR, range);
        EXPECT_EQ(p.RangeKeyArmed, armed);
    }
    // The presses above end with the flag at 0, so each value needs two presses again.
    for (std::int16_t from : {std::int16_t{5}, std::int16_t{6}}) {
        p.RadioOptions.RR = from;
        p.stepRadioRange();
        p.stepRadioRange();
        EXPECT_EQ(p.RadioOptions.RR, 1) << from;
    }
}

TEST(QdOptionCycles, DtmfModeGoesFirstPttEveryPttOff) {
    platform::TestMachine m;
    QdProgram p(m);
    // Off is told by the delay of 0 alone: "Y" stays behind and the next press resets it to "N".
    const std::pair<std::int16_t, const char*> expected[] = {{550, "N"}, {550, "Y"}, {0, "Y"}, {550, "N"}};
    for (const auto& [delay, every] : expected) {
        p.stepDtmfMode();
        EXPECT_EQ(p.RadioOptions.DTMFDLY, delay);
        EXPECT_EQ(p.RadioOptions.SDTMF, every);
    }
}

}  // namespace
}  // namespace tavo::qd
