// R, W, U and D against the simulated programmer unit, in virtual time: the questions and
// pages before a transfer, the transfers whole and their progress strip. The faults of the
// far end and the ways out of a transfer that every series shares are in the series suite.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "vkn/vkn_image_layout.h"
#include "vkn_attached_session.h"
#include "vkn_image_fixture.h"

namespace tavo::vkn {
namespace {

namespace key = platform::key;
using peers::VknMemory;
using peers::VknUnit;
using platform::kMillisecond;
using platform::kSecond;
using platform::Nanos;
using testing::AttachedSession;

// A configuration's image as the packer makes it, for the unit's memories.
VknUnit::Memory packedImage(std::int16_t range, const std::function<void(testing::VknImageFixture&)>& configure) {
    // The range is set before configure runs, because someChannels reads it from the options and
    // puts it back. Packing comes last, once all settings are in place.
    testing::VknImageFixture f;
    f.program.RadioOptions.RR = range;
    configure(f);
    f.program.packRadioImage();
    VknUnit::Memory memory{};
    // The loop covers the whole memory, and each image element is narrowed to the byte the unit
    // would hold.
    for (std::size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<std::uint8_t>(f.program.RadioImage[i]);
    return memory;
}

// A macro and not a function, so that a failure is reported at the line of the test that uses it.
#define EXPECT_ROW(a, r, text) EXPECT_EQ((a).rowStart(r, text), text)

// The menu keeps Caps Lock on: the plain letter key gives the command's capital.
std::string lowerCase(std::string key) {
    // tolower is undefined for negative values other than EOF, so the character goes through
    // unsigned char first.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// The series' channels, in the range the image is made for.
void someChannels(testing::VknImageFixture& f) {
    // The shared helper may set a range of its own. Saving and restoring it keeps the caller's, so
    // packedImage(2, someChannels) is packed for range 2.
    const std::int16_t range = f.program.RadioOptions.RR;
    testing::VknRow::someChannels(f.program);
    f.program.RadioOptions.RR = range;
}

TEST(VknTransfer, ReadAndUploadBringTheirMemoryIntoTheConfiguration) {
    for (const char* key : {"R", "U"}) {
        AttachedSession a;
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address.
        const bool fromRadio = key == std::string("R");
        VknUnit::Memory image = packedImage(3, [](auto& f) {
            f.channel(1, 4600000, 4650000, 3, 0, true);
            f.channel(9, 4034000, 5120000);
            f.program.RadioOptions.BM = "N";
        });
        // Bytes 126 and 127 are the last block, number 63. Marking them by hand makes the check of
        // all bytes below prove that the read goes right to the end.
        image[126] = 0x12;
        image[127] = 0x34;
        // Only the memory the command should read gets the image. The other keeps its own
        // contents, so reading the wrong one would fail the comparison.
        a.peer.memory(fromRadio ? VknMemory::Radio : VknMemory::Unit) = image;
        a.s.setUp([&] {
            a.s.p.CurrentFileName = "OLD.CFG";
            a.s.cell(column::RxFrequency, 5) = 1500000;  // an unsaved edit the guard asks about
        });
        a.typeWhenDetected(lowerCase(key));
        // R puts its own question before the guard, and U goes straight to the guard, so only R
        // needs this extra key.
        if (fromRadio) a.s.keys({"r"});
        a.s.keys({"q"});  // Q at the guard
        a.s.m.keys().then([&] {
            EXPECT_TRUE(a.onConfigurationScreen()) << key;
            // ASSERT leaves only this lambda, so a mismatch skips the remaining checks but the
            // session still runs to its end.
            for (std::size_t i = 0; i < image.size(); ++i) ASSERT_EQ(a.s.p.RadioImage[i], image[i]) << key << i;
            EXPECT_EQ(a.s.p.RadioOptions.RR, 3);
            EXPECT_EQ(a.s.p.RadioOptions.BM, "N");
            EXPECT_EQ(a.s.cell(column::RxFrequency, 1), 4600000);
            EXPECT_EQ(a.s.cell(column::TxFrequency, 1), 4650000);
            EXPECT_EQ(a.s.cell(column::LowPower, 1), 1);
            EXPECT_EQ(a.s.cell(column::TxFrequency, 9), 5120000);
            // The unsaved edit is gone, since the image has no channel 5 and replaces the whole
            // grid.
            EXPECT_EQ(a.s.cell(column::RxFrequency, 5), 0);
            // The configuration now comes from the unit and no longer matches OLD.CFG, so the name
            // is dropped, and the new contents count as unchanged.
            EXPECT_EQ(a.s.p.CurrentFileName, "");
            EXPECT_FALSE(a.s.p.configurationChanged());
            const std::string heard = a.heardSinceKey();
            EXPECT_EQ(heard.substr(0, 3), std::string("BB") + key) << key;
            EXPECT_EQ(heard.back(), 'F');
            // The memory has 64 blocks of two bytes, so 128 replies mean two for each block.
            EXPECT_EQ(a.peer.blockReplies(), 128);
        }, 5 * kSecond);
        a.s.run();
    }
}

// Also with a unit (or a USB serial adapter in front of it) that answers every command a few
// milliseconds late, the capability query among them.
TEST(VknTransfer, WriteAndDownloadProgramBytesZeroTo121) {
    // The first element spells out std::pair so that the element type can be deduced; the braced
    // ones after it rely on that.
    for (const auto& row : {std::pair{"W", Nanos{0}}, {"D", Nanos{0}}, {"W", 3 * kMillisecond}, {"D", 3 * kMillisecond}}) {
        const char* const key = row.first;
        const Nanos late = row.second;
        SCOPED_TRACE(late);
        AttachedSession a;
        // This delays the unit's answers but not its echoes, so the program has to tell a late
        // answer from a missing one.
        a.peer.faults.slowAnswer = late;
        const bool toRadio = key == std::string("W");
        const VknUnit::Memory expected = packedImage(2, someChannels);
        a.s.setUp([&] {
            // Only the grid is taken from the fixture, not the options, so ZL and TOT have to be
            // set separately.
            a.s.p.CellGrid = testing::VknImageFixture::configured(someChannels);
            a.s.p.RadioOptions.ZL = 2;
            a.s.p.RadioOptions.TOT = 32;
        });
        a.typeWhenDetected(lowerCase(key));
        // W waits for a confirmation, here with Enter; D starts without one.
        if (toRadio) a.s.keys({key::Enter});
        a.s.m.keys().then([&] {
            EXPECT_TRUE(a.onConfigurationScreen()) << key;
            EXPECT_EQ(a.s.p.PackStatus, "OK");
            const VknUnit::Memory& memory = a.peer.memory(toRadio ? VknMemory::Radio : VknMemory::Unit);
            for (std::size_t i = 0; i < kBytesWritten; ++i) ASSERT_EQ(memory[i], expected[i]) << key << i;
            // Bytes 122 to 127 are never sent, so they must still hold the 0xFF they started with.
            for (std::size_t i = kBytesWritten; i < kImageSize; ++i) EXPECT_EQ(memory[i], 0xFF) << key << i;
            // 122 bytes at two a block make 61 stores, blocks 0 to 60. A block stored twice would
            // raise the count.
            ASSERT_EQ(a.peer.stores().size(), 61u) << key;
            for (const peers::StoredBlock& stored : a.peer.stores()) EXPECT_LE(stored.block, 60);
            EXPECT_EQ(a.peer.memory(toRadio ? VknMemory::Unit : VknMemory::Radio), VknUnit::factoryMemory());
            const std::string heard = a.heardSinceKey();
            // For range 2 the capability query E goes out before the begin B, and the command
            // letter follows.
            EXPECT_EQ(heard.substr(0, 3), std::string("EB") + key) << key;
            EXPECT_EQ(heard.back(), 'F');
        }, 15 * kSecond);
        a.s.run();
    }
}

TEST(VknTransfer, RangeOneAsksNoCapabilityAndAUnitWithoutItStopsRangeTwoBeforeBegin) {
    {
        AttachedSession a;
        // With range 1 the exchange opens with B and D; an E in front would break this check.
        a.s.setUp([&] { a.s.p.RadioOptions.RR = 1; });
        a.typeWhenDetected("d");
        a.s.m.keys().then([&] { EXPECT_EQ(a.heardSinceKey().substr(0, 2), "BD"); }, 10 * kSecond);
        a.s.run();
    }
    // The range is left at its default of 2, so the program has to ask for the capability here.
    AttachedSession a;
    a.peer.programsRanges23 = false;
    a.typeWhenDetected("w");
    a.s.keys({"W"});
    a.s.m.keys().then([&] {
        EXPECT_ROW(a, 1, " The Programmer is not the correct software version to program this");
        EXPECT_ROW(a, 2, "range. Please contact your nearest representative.");
        EXPECT_ROW(a, 4, "Press any key to go back to the Configuration Menu......");
        // E is all the unit hears: without a B no transfer was opened, so there is none to end
        // with F either.
        EXPECT_EQ(a.heardSinceKey(), "E");
    }, kSecond);
    a.s.keys({" "});
    a.s.m.keys().then([&] { EXPECT_TRUE(a.onConfigurationScreen()); }, kSecond);
    a.s.run();
}

TEST(VknTransfer, WriteAndReadAskFirstAndTakeEnterOrTheirLetterOnly) {
    struct Case {
        const char* command;
        std::string answer;
        bool goesOn;
    };
    // Enter and the command's own letter, in either case, go on. The other command letter, Esc and
    // a function key must all turn back.
    const Case cases[] = {{"W", key::Enter, true}, {"W", "w", true},  {"W", "D", false}, {"W", key::Esc, false},
                          {"R", "R", true},        {"R", "r", true}, {"R", key::F1, false}};
    for (const Case& c : cases) {
        AttachedSession a;
        a.typeWhenDetected(lowerCase(c.command));
        a.s.check([&] {
            EXPECT_EQ(a.s.m.row(5).substr(0, 57),
                      std::string("Press '") + c.command + "' again or 'ENTER' to confirm, any other key will");
            EXPECT_FALSE(a.s.m.screen().cursor().visible);
        });
        a.s.keys({c.answer});
        a.s.m.keys().then([&] {
            // A write in the default range 2 starts with the query E, a read with two begins.
            const std::string begin = c.command == std::string("W") ? "EB" : "BB";
            EXPECT_EQ(a.heardSinceKey().starts_with(begin), c.goesOn) << c.command << " " << c.answer;
            if (!c.goesOn) {
                // A missing prefix alone could hide a begin sent later, so a refused transfer is
                // searched for any B at all.
                EXPECT_EQ(a.heardSinceKey().find('B'), std::string::npos);
            }
        }, 15 * kSecond);
        a.s.run();
    }
}

TEST(VknTransfer, AFailingChannelGetsOnlyTheValidChannelOffer) {
    for (const char* answer : {"y", "N"}) {
        AttachedSession a;
        a.s.setUp([&] {
            // One channel fails the check and another lies in the extended zone. The page for the
            // failing channel must come up, not the one about the extended zone.
            a.s.cell(column::RxFrequency, 1) = 1900000;  // out of range 2
            a.s.cell(column::RxFrequency, 2) = 1400000;  // in the extended zone
        });
        a.typeWhenDetected("d");
        a.s.check([&] {
            EXPECT_ROW(a, 1, "The Current configuration has a problem with either :");
            EXPECT_ROW(a, 4, "      More channels may be out of bound or have an invalid increment");
            EXPECT_ROW(a, 8, "and 2). program all invalid channel(s) as 'None'.");
            EXPECT_ROW(a, 10, "or the Enter key to return to the Configuration Menu. ?");
        });
        a.s.keys({answer});
        a.s.m.keys().then([&] {
            EXPECT_TRUE(a.onConfigurationScreen());
            const bool written = answer == std::string("y");
            // Any answer but "y" must leave the unit without a single store.
            EXPECT_EQ(a.peer.stores().size(), written ? 61u : 0u);
            if (written) {
                EXPECT_EQ(a.peer.unitMemory[0], 0xFF);  // channel 1 went as unprogrammed
                // The channel is left out only in what is sent. The frequency in the grid stays as
                // typed, so the user can still correct it.
                EXPECT_EQ(a.s.cell(column::RxFrequency, 1), 1900000);
            }
        }, 10 * kSecond);
        a.s.run();
    }
}

TEST(VknTransfer, ChannelsInTheExtendedZoneAreNamedAndDecliningEndsWithF) {
    AttachedSession a;
    a.s.setUp([&] {
        a.s.cell(column::RxFrequency, 3) = 1400000;
        a.s.cell(column::TxFrequency, 12) = 1800000;
        // Channel 12 receives inside the normal zone, so only its transmit side may be named.
        a.s.cell(column::RxFrequency, 12) = 1500000;
    });
    a.typeWhenDetected("d");
    a.s.check([&] {
        EXPECT_ROW(a, 1, " The Current configuration has at least one channel");
        EXPECT_ROW(a, 4, "** Unit specifications are NOT guaranteed **");
        // The whole row is compared: 29 characters of text and 51 blanks, so no second channel
        // number can stand behind the 3.
        EXPECT_EQ(a.s.m.row(7), "Check Receive Channel No.  3 " + std::string(80 - 29, ' '));
        EXPECT_ROW(a, 8, "Check Transmit Channel No.  12 ");
        EXPECT_ROW(a, 10, " Press 'Y' to program the channel(s) as is or");
        EXPECT_ROW(a, 13, "? ");
    });
    a.s.keys({"n"});
    a.s.check([&] {
        EXPECT_TRUE(a.onConfigurationScreen());
        // The query and the begin are both absent, so declining comes before anything of the
        // transfer has been sent.
        EXPECT_EQ(a.heardSinceKey(), "F");
    });
    a.s.run();
}

// The strip while a transfer runs: a dot a block; a read writes an up-arrow for each attempt and
// "x" for each time-out, a write a down-arrow for each block sent and an up-arrow for each one
// verified.
TEST(VknTransfer, TheStripMarksEveryBlock) {
    {
        AttachedSession a;
        // The window is a first reply and a count: block replies 1 and 2 each lose a byte, which
        // gives the two time-outs at the start of the strip.
        a.peer.faults.dropByte = {1, 2};
        a.typeWhenDetected("u");
        a.s.m.keys().then([&] {
            // The escape \x18 ends before the letter x, which is no hex digit, so each "\x18x" is
            // an arrow followed by a time-out mark.
            EXPECT_EQ(a.s.m.row(1).substr(0, 7), "\x18x\x18x\x18\x18\x18");
            // A read shows 64 dots, one a block. From column 61 on, four dots are left and then 16
            // blanks.
            EXPECT_EQ(a.s.m.row(1).substr(60), "...." + std::string(16, ' '));
        }, 600 * kMillisecond);
        a.s.run();
    }
    AttachedSession a;
    a.typeWhenDetected("d");
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.s.m.row(1).substr(0, 4), "\x19\x18\x19\x18");
        EXPECT_EQ(a.s.attribute(1, 1), 0x0F);  // the down-arrow bright, the up-arrow as the dots
        EXPECT_EQ(a.s.attribute(1, 2), 0x07);
        // A write has two marks for each of its 61 blocks, 122 in all: 80 fill row 1 and 42 run on
        // into row 2, leaving 38 columns blank.
        EXPECT_EQ(a.s.m.row(2).substr(0, 42), std::string(42, '.'));
        EXPECT_EQ(a.s.m.row(2).substr(42), std::string(38, ' '));
    }, 500 * kMillisecond);
    a.s.run();
}

TEST(VknTransfer, AKeyBeforeTheBlocksOfAReadChangesNothing) {
    AttachedSession a;
    a.s.setUp([&] {
        a.s.p.CurrentFileName = "OLD.CFG";
        a.s.cell(column::RxFrequency, 4) = 1500000;
    });
    a.typeWhenDetected("u");
    // This q answers the guard and gives up the unsaved edit, yet the edit must survive because no
    // block is read afterwards.
    a.s.keys({"q"});
    a.s.m.keys().type("x", 3 * kMillisecond);  // during the pause after the begin
    a.s.check([&] {
        EXPECT_TRUE(a.onConfigurationScreen());
        // Two begins and the end, with no U between them: the key stopped the read before its
        // first block was asked for.
        EXPECT_EQ(a.heardSinceKey(), "BBF");
        EXPECT_EQ(a.s.cell(column::RxFrequency, 4), 1500000);
        EXPECT_EQ(a.s.p.CurrentFileName, "OLD.CFG");
    });
    a.s.run();
}

// A read declined at its question leaves the configuration unsaved, and its file in use.
TEST(VknTransfer, ADeclinedReadKeepsTheSnapshotAndTheFile) {
    AttachedSession a;
    a.s.setUp([&] {
        a.s.p.CurrentFileName = "OLD.CFG";
        a.s.cell(column::RxFrequency, 4) = 1500000;
    });
    a.typeWhenDetected("r");
    // The question comes before the guard, so no key for the guard is scripted here.
    a.s.keys({"n"});
    a.s.check([&] {
        EXPECT_TRUE(a.onConfigurationScreen());
        EXPECT_TRUE(a.s.p.configurationChanged());
        EXPECT_EQ(a.s.p.CurrentFileName, "OLD.CFG");
        EXPECT_EQ(a.s.cell(column::RxFrequency, 4), 1500000);
    });
    a.s.run();
}

}  // namespace
}  // namespace tavo::vkn
