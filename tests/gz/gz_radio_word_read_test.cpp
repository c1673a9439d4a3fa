// The word read of the GZ radio through the link driver's byte routines: against a unit that
// answers it, a silent one and a line that never stops bringing bytes.
#include "gz/gz_radio_word_read.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peers/gz_radio.h"
#include "support/unit_on_com1.h"

namespace tavo::gz {
namespace {

using lowlevel::LowLevelSupport;
using platform::kMillisecond;
using support::kCom1;
using Link = support::UnitOnCom1;

TEST(RadioWord, BringsTwoBytesOrReportsATimeOut) {
    Link link;
    link.unit.memory[0x20] = 0x12;
    link.unit.memory[0x21] = 0x34;
    std::string text = "\x10xxxx";
    readRadioWord(link.driver, text);
    EXPECT_EQ(text, std::string("\x10\x12\x34\0\0", 5));
    link.unit.faults.silent = true;
    text = "\x10xxxx";
    readRadioWord(link.driver, text);
    EXPECT_EQ(text, std::string("\x10xx\1\0", 5));
}

// Bytes pile up faster than any unit answers: the read does not wait for the line to go quiet,
// it counts as timed out.
TEST(RadioWord, GivesUpOnALineFullOfBytes) {
    peers::GzRadio radio;
    radio.faults.babbleAfter = 1;
    platform::TestMachineOptions options;
    options.com1Factory = peers::onSimulatedLine(radio);
    platform::TestMachine machine(std::move(options));
    machine.keys().grace = 1000 * platform::kSecond;
    LowLevelSupport driver(machine, 350);
    driver.calibrateDelayLoop();
    std::int16_t status = 0;
    std::vector<std::int16_t> unused(1);
    driver.runLinkFunction(status, kCom1, unused);
    ASSERT_EQ(status, 1);
    std::string text = "\x05xxxx";
    readRadioWord(driver, text);  // sets the radio off
    ASSERT_EQ(text[3], '\0');
    machine.clock().sleepUntil(machine.clock().now() + 200 * kMillisecond);
    text = "\x05xxxx";
    readRadioWord(driver, text);
    EXPECT_EQ(text, std::string("\x05xx\1\0", 5));
}

}  // namespace
}  // namespace tavo::gz
