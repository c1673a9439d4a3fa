// The word read of the GZ radio through the link driver's byte routines: against a unit that
// answers it, a silent one and a line that never stops bringing bytes.
#include "gz/gz_radio_word_read.h"

#include <gtest/gtest.h>

#include <string>

#include "peers/gz_radio.h"
#include "peers/qd_unit.h"
#include "support/unit_on_com1.h"

namespace tavo::gz {
namespace {

using platform::kMillisecond;
using Link = support::UnitOnCom1<peers::QdUnit>;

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
    peers::GzRadio babbler;
    babbler.faults.babbleAfter = 1;
    support::UnitOnCom1<peers::GzRadio> link(babbler);
    ASSERT_EQ(link.probeStatus, 1);
    std::string text = "\x05xxxx";
    readRadioWord(link.driver, text);  // sets the radio off
    ASSERT_EQ(text[3], '\0');
    link.machine.clock().sleepUntil(link.machine.clock().now() + 200 * kMillisecond);
    text = "\x05xxxx";
    readRadioWord(link.driver, text);
    EXPECT_EQ(text, std::string("\x05xx\1\0", 5));
}

}  // namespace
}  // namespace tavo::gz
