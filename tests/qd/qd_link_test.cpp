// The QD program with a simulated unit on COM1: the presence poll once a second, R and W.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "peers/qd_unit.h"
#include "qd_attached_session.h"
#include "shell/channel_grid.h"
#include "support/unit_on_com1.h"

namespace tavo::qd {
namespace {

using peers::QdUnit;
using peers::QdVariant;
using platform::kSecond;

// The QD program with a simulated unit whose memory, outside the unit's own mark, tells
// where each byte came from.
struct Attached : testing::AttachedSession {
    explicit Attached(QdVariant variant) : AttachedSession(variant) {
        // i * 5 + 1 cut to a byte takes 256 different values before it repeats, so a block stored
        // a few bytes off shows up. Bytes 2032 to 2039 are skipped because filling them would
        // destroy the mark.
        for (std::size_t i = 0; i < peer.memory.size(); ++i)
            if (i < 2032 || i >= 2040) peer.memory[i] = static_cast<std::uint8_t>(i * 5 + 1);
    }
};

TEST(QdPresencePoll, ARadioIsDetectedAndGetsTheMarkReadOnlyAfterItsFirstAnswer) {
    Attached a(QdVariant::Radio99);
    // Length of the unit's log after detection; the later check looks only at bytes past it. It is
    // captured by reference and filled during the run, so it must live until run returns.
    std::size_t afterFirst = 0;
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.presence(), "com1 QDW     detected.");
        EXPECT_EQ(a.s.p.DevicePresence, "T");
        EXPECT_EQ(a.s.p.DetectedDevice, 4);
        EXPECT_EQ(a.s.p.DetectionState, 1);
        const auto heard = support::values(a.peer.heard(), 0);
        ASSERT_GE(heard.size(), 3u);
        EXPECT_EQ(heard[0], 'v');
        EXPECT_EQ(heard[1], 'E');
        EXPECT_EQ(heard[2], 'O');  // the word read begins with a bank selection
        afterFirst = a.peer.heard().size();
    }, 1500 * platform::kMillisecond);
    // One more second brings one more poll, and for a radio already known that is a lone v.
    a.s.m.keys().then([&] { EXPECT_EQ(support::values(a.peer.heard(), afterFirst), std::vector<std::uint8_t>{'v'}); },
                      kSecond);
    a.s.run();
}

TEST(QdPresencePoll, AProgrammerUnitGetsItsRegisterWriteAfterEveryPoll) {
    Attached a(QdVariant::Programmer);
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.presence(), "com1 Pgmr    detected.");
        EXPECT_EQ(a.s.p.DetectedDevice, 45);
        // One poll is five bytes, ending in register 0x27 and its value 0x04. The log must hold
        // whole polls before i % 5 can line each byte up with this pattern.
        const std::vector<std::uint8_t> poll = {'v', 'T', 'O', 0x27, 0x04};
        const auto heard = support::values(a.peer.heard(), 0);
        ASSERT_EQ(heard.size() % poll.size(), 0u);
        for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_EQ(heard[i], poll[i % poll.size()]) << i;
        EXPECT_EQ(a.peer.registerValue(0x27), 0x04);
    }, 2500 * platform::kMillisecond);
    a.s.run();
}

TEST(QdPresencePoll, NothingAnsweringBlinksNotDetectedAndARadioThatReturnsIsAskedForItsMarkAgain) {
    Attached a(QdVariant::Radio99);
    a.s.m.keys().then([&] { a.peer.faults.silent = true; }, 1500 * platform::kMillisecond);
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.presence(), "com1     not detected.");
        // Bit 0x80 of a text attribute makes the character blink.
        EXPECT_TRUE(a.s.m.video().cell(25, 66).attribute & 0x80);
        EXPECT_EQ(a.s.p.DevicePresence, "");
        // With the state back at 0, the returning radio is asked E after v again, as the last
        // callback checks.
        EXPECT_EQ(a.s.p.DetectionState, 0);
        a.peer.faults.silent = false;
    }, kSecond);
    std::size_t before = 0;
    // Taken once the unit can answer again, so the bytes compared next belong to a new poll.
    a.s.m.keys().then([&] { before = a.peer.heard().size(); });
    a.s.m.keys().then([&] {
        const auto heard = support::values(a.peer.heard(), before);
        ASSERT_GE(heard.size(), 2u);
        EXPECT_EQ(heard[0], 'v');
        EXPECT_EQ(heard[1], 'E') << int(heard[1]);
    }, kSecond);
    a.s.run();
}

// The pages that stand between W and the blocks, each with the key that answers it: a channel
// that failed its check (Y writes the valid channels, without the band-edge page), a transmit
// frequency at the edge of the band, low-power channels too far apart.
TEST(QdRadioTransfer, ThePagesBeforeAWrite) {
    using Cells = std::vector<std::pair<int, float>>;  // cell, value
    const auto rx = [](int channel) { return shell::cellNumber(column::RxFrequency, channel, kChannels); };
    const auto tx = [](int channel) { return shell::cellNumber(column::TxFrequency, channel, kChannels); };
    const auto lowPower = [](int channel) { return shell::cellNumber(column::LowPower, channel, kChannels); };
    // Frequencies are in units of 100 Hz: 1500000 is 150 MHz, and 25000 more is 2.5 MHz. Only the
    // start of each listed row is compared. A failedChannel of 0 means that no channel is checked
    // for a blank receive word.
    struct Case {
        const char* what;
        Cells cells;
        std::vector<std::pair<int, std::string>> rows;  // row, its start
        const char* answer;
        bool writes;
        int failedChannel = 0;  // written with a blank receive word and its transmit word
    };
    // In the first case channel 2 receives at 150.003 MHz, off the step, while channel 3 transmits
    // at 176 MHz. The single y has to be enough: a second page for channel 3 would wait for a key
    // and hold up the write. The last case sets no receive frequency, so the spread has to be
    // found from the transmit cells.
    const Case cases[] = {
        {"a channel off the step, with one at the band edge",
         {{rx(2), 1500030}, {tx(2), 1500000}, {rx(3), 1760000}, {tx(3), 1760000}},
         {{1, "The Current configuration has a problem with either :"},
          {2, "   1). A channel(s) out of the frequency bounds (range)."},
          {6, "    1). ONLY program the valid channel(s)."},
          {9, "Press any key to go back to the Configuration Menu......"}},
         "y", true, 2},
        {"a transmit frequency at the band edge",
         {{rx(3), 1500000}, {tx(3), 1760000}},
         {{1, " The Current configuration has at least one channel"},
          {4, "** Unit specifications are NOT guaranteed **"},
          {7, "Check Transmit Channel No.  3 "},
          {9, " Press 'Y' to program the channel(s) as is or"},
          {12, "?"}},
         "n", false},
        {"low-power channels 2.5 MHz apart",
         {{rx(3), 1500000}, {tx(3), 1500000}, {lowPower(3), 1}, {rx(7), 1525000}, {tx(7), 1525000}, {lowPower(7), 1}},
         {{2, "The Current configuration has two LOW POWER channels"},
          {3, "that have a frequency spread greater than  2  MHz."},
          {4, "Check Channel  7  and Channel 3 "},
          {6, "This is outside of the guaranteed operating range."},
          {10, " Press 'Y' to program or"},
          {13, "?"}},
         "Y", true},
        {"the same, declined", {{tx(3), 1500000}, {lowPower(3), 1}, {tx(7), 1525000}, {lowPower(7), 1}},
         {{4, "Check Channel  7  and Channel 3 "}}, "x", false},
    };
    for (const Case& c : cases) {
        // A new program and unit for each case keep edits and block counts from carrying over.
        Attached a(QdVariant::Radio99);
        a.s.m.keys().then([&] {
            for (const auto& [cell, value] : c.cells) a.s.p.CellGrid[static_cast<std::size_t>(cell)] = value;
        });
        a.s.m.keys().type("w", 1500 * platform::kMillisecond);
        a.s.m.keys().then([&] {
            for (const auto& [row, text] : c.rows) EXPECT_EQ(a.s.m.row(row).substr(0, text.size()), text) << c.what;
        }, kSecond);
        a.s.m.keys().type(c.answer);
        a.s.m.keys().then([&] {
            EXPECT_EQ(a.s.m.row(25).substr(20, 20), "(Configuration Menu)") << c.what;
            // 255 fits blocks of 8 bytes: 2048 / 8 = 256, less the one at 2032 that holds the
            // unit's mark.
            EXPECT_EQ(a.peer.blockWrites(), c.writes ? 255 : 0) << c.what;
            if (c.failedChannel != 0) {
                // Channel 2 gives 512 + 8 * 1 = 520: its receive word starts there and must be
                // blank, while its transmit word at 524 is written.
                const std::size_t word = 512 + 8 * static_cast<std::size_t>(c.failedChannel - 1);
                EXPECT_EQ(a.peer.memory[word], 0xFF) << c.what;
                EXPECT_EQ(a.peer.memory[word + 1], 0xFF) << c.what;
                EXPECT_NE(a.peer.memory[word + 4], 0xFF) << c.what;
            }
        }, 60 * kSecond);
        a.s.run();
    }
}

TEST(QdRadioTransfer, ReadBringsTheWholeMemoryIntoTheImage) {
    Attached a(QdVariant::Radio99);
    a.s.m.keys().type("r", 1500 * platform::kMillisecond);
    a.s.m.keys().then([&] {
        // Channels 46 to 99 are the unpacker's to blank when the radio lacks them.
        for (std::size_t i = 0; i < 2048; ++i)
            if (i < 872 || i > 1303) {
                // 872 is 512 + 8 * 45, the first byte of channel 46, and 1303 is the last byte of
                // channel 99. ASSERT leaves the callback at the first difference, so a shifted
                // image does not report every byte after it.
                ASSERT_EQ(static_cast<std::uint8_t>(a.s.p.RadioImage[i]), a.peer.memory[i]) << i;
            }
        EXPECT_EQ(a.s.m.row(25).substr(20, 20), "(Configuration Menu)");
    }, 20 * kSecond);
    a.s.run();
}

TEST(QdRadioTransfer, AUnitThatGoesSilentMidReadGivesTheFailurePageAndAClearedConfiguration) {
    Attached a(QdVariant::Radio99);
    a.s.p.CellGrid[2 * 99 + 1] = 1500000;
    a.s.m.keys().then([&] {
        a.s.p.CellGrid[2 * 99 + 1] = 1500000;
        a.s.p.AlphaTag[1] = "CHANNEL1";
        // Counted from the log as it stands, since the polls have already added to it. 300 bytes
        // more puts the break inside the read.
        a.peer.faults.disconnectAfter = static_cast<long>(a.peer.heard().size()) + 300;
    }, 1500 * platform::kMillisecond);
    a.s.m.keys().type("r");
    // The edited configuration is not saved: the guard asks first.
    a.s.m.keys().type(platform::key::Enter, 100 * platform::kMillisecond);
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.s.m.row(2).substr(0, 51), "Read failed due to bad connection or a key pressed.");
        EXPECT_EQ(a.s.m.row(3).substr(0, 35), "The Configuration has been cleared.");
        // The cell and the tag were both set before the read, so zero and eight spaces here prove
        // the clearing.
        EXPECT_EQ(a.s.p.CellGrid[2 * 99 + 1], 0);
        EXPECT_EQ(a.s.p.AlphaTag[1], std::string(8, ' '));
    }, 20 * kSecond);
    a.s.m.keys().type(" ");
    a.s.m.keys().then([&] { EXPECT_EQ(a.s.m.row(25).substr(20, 20), "(Configuration Menu)"); }, kSecond);
    a.s.run();
}

TEST(QdRadioTransfer, WriteLeavesTheUnitHoldingTheImageAndItsOwnMark) {
    Attached a(QdVariant::Radio99);
    a.s.m.keys().type("w", 1500 * platform::kMillisecond);
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.s.p.PackStatus, "OK");
        for (std::size_t i = 0; i < 2048; ++i) {
            // A write passes over the mark, so bytes 2032 to 2039 must still be the factory ones,
            // while the rest must match RadioImage.
            const std::uint8_t expected = (i >= 2032 && i < 2040) ? QdUnit::factoryMemory(QdVariant::Radio99)[i]
                                                                  : static_cast<std::uint8_t>(a.s.p.RadioImage[i]);
            ASSERT_EQ(a.peer.memory[i], expected) << i;
        }
        EXPECT_EQ(a.s.m.row(25).substr(20, 20), "(Configuration Menu)");
    }, 60 * kSecond);
    a.s.run();
}

TEST(QdRadioTransfer, WriteToAFortyFiveChannelRadioNamesTheFirstChannelAboveFortyFive) {
    Attached a(QdVariant::Radio45);
    // Cell 2 * 99 + 50 = 248 belongs to channel 50, the number the page has to name.
    a.s.p.CellGrid[2 * 99 + 50] = 1500000;
    a.s.m.keys().then([&] { a.s.p.CellGrid[2 * 99 + 50] = 1500000; });
    a.s.m.keys().type("w", 1500 * platform::kMillisecond);
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.s.m.row(2).substr(0, 32), "This Unit is a 45 Channel Radio.");
        EXPECT_EQ(a.s.m.row(7).substr(0, 18), "Check Channel  50 ");
    }, kSecond);
    // Declining here must end the write before the first block goes out.
    a.s.m.keys().type("n");
    a.s.m.keys().then([&] { EXPECT_EQ(a.peer.blockWrites(), 0); }, kSecond);
    a.s.run();
}

TEST(QdRadioTransfer, WriteToAProgrammerUnitNeverAsksAboutFortyFiveChannels) {
    Attached a(QdVariant::Programmer);
    a.s.m.keys().then([&] { a.s.p.CellGrid[2 * 99 + 50] = 1500000; });
    a.s.m.keys().type("w", 1500 * platform::kMillisecond);
    // No key is scripted after w, so a question page would stay unanswered and the count could not
    // reach 255.
    a.s.m.keys().then([&] { EXPECT_EQ(a.peer.blockWrites(), 255); }, 60 * kSecond);
    a.s.run();
}

}  // namespace
}  // namespace tavo::qd
