// R, W, U and D against the simulated programmer unit, in virtual time: the pages before a
// transfer, the transfers whole, their retry limits and the faults of the far end.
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
    testing::VknImageFixture f;
    f.program.RadioOptions.RR = range;
    configure(f);
    f.program.packRadioImage();
    VknUnit::Memory memory{};
    for (std::size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<std::uint8_t>(f.program.RadioImage[i]);
    return memory;
}

// The start of row r, as long as the text it should begin with.
std::string rowStart(AttachedSession& a, int r, const std::string& text) { return a.s.m.row(r).substr(0, text.size()); }
#define EXPECT_ROW(a, r, text) EXPECT_EQ(rowStart(a, r, text), text)

// The menu keeps Caps Lock on: the plain letter key gives the command's capital.
std::string lowerCase(std::string key) {
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

void someChannels(testing::VknImageFixture& f) {
    f.channel(1, 1500000, 1550000, 5, 40);
    f.channel(2, 1500250, 1500250, 0, 144, true);
    f.channel(20, 1740000, 0, 38, 0);
    f.program.RadioOptions.ZL = 2;
    f.program.RadioOptions.TOT = 32;
}

TEST(VknPresence, TheUnitIsDetectedAndAnUnpluggedOneIsNot) {
    AttachedSession a;
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.presence(), "com1 Pgmr  detected    ");
        EXPECT_EQ(a.s.p.DevicePresence, "T");
        EXPECT_EQ(a.heardAfter(0), "F");
        a.line->disconnect();
    }, 500 * kMillisecond);
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.presence(), "com1 Pgmr  not detected");
        EXPECT_EQ(a.s.attribute(24, 64), 0xF0);
        EXPECT_EQ(a.s.p.DevicePresence, "F");
    }, kSecond);
    a.s.run();
}

// "/" switches to COM2 (not installed here: its page waits for a key) and back to COM1, which
// is probed again and finds the unit at the next poll; the status line names the port in use.
TEST(VknPresence, TheComPortKeySwitchesToCom2AndBack) {
    AttachedSession a;
    a.typeWhenDetected("/");
    a.s.m.keys().then([&] {
        EXPECT_ROW(a, 1, std::string(20, ' ') + "Communications port  2 cannot be opened.");
        EXPECT_ROW(a, 2, std::string(20, ' ') + "      Press any key to continue.");
    }, kSecond);
    a.s.keys({" "});
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.s.p.ComPortNumber, 2);
        EXPECT_EQ(a.presence(), "com2 Pgmr  not detected");
        EXPECT_TRUE(a.onConfigurationScreen());
    }, 2 * kSecond);
    a.s.keys({"/"});
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.s.p.ComPortNumber, 1);
        EXPECT_EQ(a.s.p.PortOpen, 1);
        EXPECT_EQ(a.presence(), "com1 Pgmr  detected    ");
    }, 2 * kSecond);
    a.s.run();
}

TEST(VknTransfer, ReadAndUploadBringTheirMemoryIntoTheConfiguration) {
    for (const char* key : {"R", "U"}) {
        AttachedSession a;
        const bool fromRadio = key == std::string("R");
        VknUnit::Memory image = packedImage(3, [](auto& f) {
            f.channel(1, 4600000, 4650000, 3, 0, true);
            f.channel(9, 4034000, 5120000);
            f.program.RadioOptions.BM = "N";
        });
        image[126] = 0x12;
        image[127] = 0x34;
        a.unit.memory(fromRadio ? VknMemory::Radio : VknMemory::Unit) = image;
        a.s.setUp([&] {
            a.s.p.CurrentFileName = "OLD.CFG";
            a.s.cell(column::RxFrequency, 5) = 1500000;  // an unsaved edit the guard asks about
        });
        a.typeWhenDetected(lowerCase(key));
        if (fromRadio) a.s.keys({"r"});
        a.s.keys({"q"});  // Q at the guard
        a.s.m.keys().then([&] {
            EXPECT_TRUE(a.onConfigurationScreen()) << key;
            for (std::size_t i = 0; i < image.size(); ++i) ASSERT_EQ(a.s.p.RadioImage[i], image[i]) << key << i;
            EXPECT_EQ(a.s.p.RadioOptions.RR, 3);
            EXPECT_EQ(a.s.p.RadioOptions.BM, "N");
            EXPECT_EQ(a.s.cell(column::RxFrequency, 1), 4600000);
            EXPECT_EQ(a.s.cell(column::TxFrequency, 1), 4650000);
            EXPECT_EQ(a.s.cell(column::LowPower, 1), 1);
            EXPECT_EQ(a.s.cell(column::TxFrequency, 9), 5120000);
            EXPECT_EQ(a.s.cell(column::RxFrequency, 5), 0);
            EXPECT_EQ(a.s.p.CurrentFileName, "");
            EXPECT_FALSE(a.s.p.configurationChanged());
            const std::string heard = a.heardSinceKey();
            EXPECT_EQ(heard.substr(0, 3), std::string("BB") + key) << key;
            EXPECT_EQ(heard.back(), 'F');
            EXPECT_EQ(a.unit.blockReplies(), 128);
        }, 5 * kSecond);
        a.s.run();
    }
}

// Also with a unit (or a USB serial adapter in front of it) that answers every command a few
// milliseconds late, the capability query among them.
TEST(VknTransfer, WriteAndDownloadProgramBytesZeroTo121) {
    for (const auto& [key, late] : {std::pair{"W", Nanos{0}}, {"D", Nanos{0}}, {"W", 3 * kMillisecond}, {"D", 3 * kMillisecond}}) {
        SCOPED_TRACE(late);
        AttachedSession a;
        a.unit.faults.slowAnswer = late;
        const bool toRadio = key == std::string("W");
        const VknUnit::Memory expected = packedImage(2, someChannels);
        a.s.setUp([&] {
            a.s.p.CellGrid = testing::VknImageFixture::configured(someChannels);
            a.s.p.RadioOptions.ZL = 2;
            a.s.p.RadioOptions.TOT = 32;
        });
        a.typeWhenDetected(lowerCase(key));
        if (toRadio) a.s.keys({key::Enter});
        a.s.m.keys().then([&] {
            EXPECT_TRUE(a.onConfigurationScreen()) << key;
            EXPECT_EQ(a.s.p.PackStatus, "OK");
            const VknUnit::Memory& memory = a.unit.memory(toRadio ? VknMemory::Radio : VknMemory::Unit);
            for (int i = 0; i < kBytesWritten; ++i) ASSERT_EQ(memory[i], expected[i]) << key << i;
            for (int i = kBytesWritten; i < kImageSize; ++i) EXPECT_EQ(memory[i], 0xFF) << key << i;
            ASSERT_EQ(a.unit.stores().size(), 61u) << key;
            for (const peers::StoredBlock& stored : a.unit.stores()) EXPECT_LE(stored.block, 60);
            EXPECT_EQ(a.unit.memory(toRadio ? VknMemory::Unit : VknMemory::Radio), VknUnit::factoryMemory());
            const std::string heard = a.heardSinceKey();
            EXPECT_EQ(heard.substr(0, 3), std::string("EB") + key) << key;
            EXPECT_EQ(heard.back(), 'F');
        }, 15 * kSecond);
        a.s.run();
    }
}

TEST(VknTransfer, RangeOneAsksNoCapabilityAndAUnitWithoutItStopsRangeTwoBeforeBegin) {
    {
        AttachedSession a;
        a.s.setUp([&] { a.s.p.RadioOptions.RR = 1; });
        a.typeWhenDetected("d");
        a.s.m.keys().then([&] { EXPECT_EQ(a.heardSinceKey().substr(0, 2), "BD"); }, 10 * kSecond);
        a.s.run();
    }
    AttachedSession a;
    a.unit.programsRanges23 = false;
    a.typeWhenDetected("w");
    a.s.keys({"W"});
    a.s.m.keys().then([&] {
        EXPECT_ROW(a, 1, " The Programmer is not the correct software version to program this");
        EXPECT_ROW(a, 2, "range. Please contact your nearest representative.");
        EXPECT_ROW(a, 4, "Press any key to go back to the Configuration Menu......");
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
            const std::string begin = c.command == std::string("W") ? "EB" : "BB";
            EXPECT_EQ(a.heardSinceKey().starts_with(begin), c.goesOn) << c.command << " " << c.answer;
            if (!c.goesOn) {
                EXPECT_EQ(a.heardSinceKey().find('B'), std::string::npos);
            }
        }, 15 * kSecond);
        a.s.run();
    }
}

TEST(VknTransfer, WithoutADetectedUnitNothingIsSent) {
    for (const char* command : {"W", "D", "R", "U"}) {
        AttachedSession a;
        a.unit.faults.silent = true;
        a.typeWhenDetected(lowerCase(command));
        if (command == std::string("W") || command == std::string("R")) a.s.keys({key::Enter});
        a.s.m.keys().then([&] {
            EXPECT_ROW(a, 1, " The Programmer is not detected. Make sure the Programmer is connected,") << command;
            EXPECT_ROW(a, 5, "Press any key to go back to the Configuration Menu......");
        }, kSecond);
        a.s.keys({" "});
        a.s.m.keys().then([&] {
            EXPECT_TRUE(a.onConfigurationScreen());
            EXPECT_EQ(a.heardTimes('B'), 0) << command;
        }, kSecond);
        a.s.run();
    }
}

TEST(VknTransfer, AFailingChannelGetsOnlyTheValidChannelOffer) {
    for (const char* answer : {"y", "N"}) {
        AttachedSession a;
        a.s.setUp([&] {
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
            EXPECT_EQ(a.unit.stores().size(), written ? 61u : 0u);
            if (written) {
                EXPECT_EQ(a.unit.unitMemory[0], 0xFF);  // channel 1 went as unprogrammed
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
        a.s.cell(column::RxFrequency, 12) = 1500000;
    });
    a.typeWhenDetected("d");
    a.s.check([&] {
        EXPECT_ROW(a, 1, " The Current configuration has at least one channel");
        EXPECT_ROW(a, 4, "** Unit specifications are NOT guaranteed **");
        EXPECT_EQ(a.s.m.row(7), "Check Receive Channel No.  3 " + std::string(80 - 29, ' '));
        EXPECT_ROW(a, 8, "Check Transmit Channel No.  12 ");
        EXPECT_ROW(a, 10, " Press 'Y' to program the channel(s) as is or");
        EXPECT_ROW(a, 13, "? ");
    });
    a.s.keys({"n"});
    a.s.check([&] {
        EXPECT_TRUE(a.onConfigurationScreen());
        EXPECT_EQ(a.heardSinceKey(), "F");
    });
    a.s.run();
}

// Read-backs that fail by length: up to five in a row pass, the sixth stops the write with the
// connection page; the count starts again at every verified block.
TEST(VknTransfer, WriteRetriesABlockFiveTimesAndStopsAtTheSixth) {
    struct Case {
        int dropped;
        bool completes;
    };
    for (const Case c : {Case{5, true}, Case{6, false}}) {
        AttachedSession a;
        a.unit.faults.dropByte = {8, c.dropped};  // the read-backs of block 7 on
        a.typeWhenDetected("w");
        a.s.keys({key::Enter});
        a.s.m.keys().then([&] {
            if (c.completes) {
                EXPECT_TRUE(a.onConfigurationScreen());
                EXPECT_EQ(a.unit.stores().size(), 61u + 5u);
            } else {
                EXPECT_ROW(a, 1, "Check connection between the Programmer & VKN.");
                EXPECT_ROW(a, 3, " Please note that the selection was made to send");
                EXPECT_ROW(a, 9, " The Programmer may require the power removed & reapplied");
                EXPECT_ROW(a, 13, "Press any key to go back to the Configuration Menu......");
                EXPECT_EQ(a.unit.stores().size(), 7u + 6u);
                EXPECT_NE(a.heardSinceKey().back(), 'F');  // no "F" on this way out
            }
        }, 15 * kSecond);
        a.s.keys({" "});
        a.s.m.keys().then([&] { EXPECT_TRUE(a.onConfigurationScreen()); }, kSecond);
        a.s.run();
    }
    AttachedSession a;
    a.unit.faults.dropByte = {1, 5};  // five on block 0 and five on block 1
    a.unit.faults.corruptByte = {7, 5};
    a.typeWhenDetected("d");
    a.s.m.keys().then([&] { EXPECT_EQ(a.unit.stores().size(), 61u + 10u); }, 15 * kSecond);
    a.s.run();
}

// A read-back that disagrees six times in a row: "F", then the connection page, as for one
// that did not come whole (the download's page has no reminder of the other key).
TEST(VknTransfer, WriteThatKeepsReadingBackOtherDataSaysSo) {
    AttachedSession a;
    a.unit.faults.corruptByte = {1, -1};
    a.typeWhenDetected("d");
    a.s.m.keys().then([&] {
        EXPECT_ROW(a, 1, "Check connection between the Programmer & VKN.");
        EXPECT_ROW(a, 4, "Press any key to go back to the Configuration Menu......");
        EXPECT_EQ(a.unit.stores().size(), 6u);
        EXPECT_EQ(a.heardSinceKey().back(), 'F');
    }, 5 * kSecond);
    a.s.run();
}

TEST(VknTransfer, AUnitThatAnswersOnlyThePollFailsEveryTransfer) {
    struct Case {
        const char* command;
        std::int16_t range;
        int row;
        const char* line;  // the radio's page reminds of the other key
        std::size_t blockAttempts;
    };
    const Case cases[] = {
        {"R", 2, 3, " Please note that the selection was made to read", 15},
        {"U", 2, 4, "Press any key to go back to the Configuration Menu......", 15},
        {"W", 1, 3, " Please note that the selection was made to send", 6},
        {"D", 1, 4, "Press any key to go back to the Configuration Menu......", 6},
    };
    for (const Case& c : cases) {
        AttachedSession a;
        a.unit.faults.answersPollOnly = true;
        a.s.setUp([&] {
            a.s.p.RadioOptions.RR = c.range;
            a.s.cell(column::RxFrequency, 1) = 1500000;
        });
        const bool read = c.command == std::string("R") || c.command == std::string("U");
        a.typeWhenDetected(lowerCase(c.command));
        if (c.command == std::string("R") || c.command == std::string("W")) a.s.keys({key::Enter});
        if (read) a.s.keys({"q"});  // Q at the guard
        a.s.m.keys().then([&] {
            EXPECT_ROW(a, 1, "Check connection between the Programmer & VKN.") << c.command;
            EXPECT_ROW(a, c.row, std::string(c.line));
            // Each attempt's command (a read's second read never comes: the first timed out).
            const char readCommand = c.command[0] == 'R' || c.command[0] == 'W' ? 'R' : 'U';
            EXPECT_EQ(static_cast<std::size_t>(a.heardTimes(readCommand)), c.blockAttempts) << c.command;
            if (read) {
                // Every cell 0 and the options back at their defaults, and that counts as saved.
                EXPECT_EQ(a.s.cell(column::RxFrequency, 1), 0);
                EXPECT_EQ(a.s.p.RadioOptions.RR, 2);
                EXPECT_FALSE(a.s.p.configurationChanged());
            } else {
                EXPECT_EQ(a.s.cell(column::RxFrequency, 1), 1500000);
            }
        }, 10 * kSecond);
        a.s.run();
    }
}

// The strip while a transfer runs: a dot a block; a read writes an up-arrow for each attempt and
// "x" for each time-out, a write a down-arrow for each block sent and an up-arrow for each one
// verified.
TEST(VknTransfer, TheStripMarksEveryBlock) {
    {
        AttachedSession a;
        a.unit.faults.dropByte = {1, 2};
        a.typeWhenDetected("u");
        a.s.m.keys().then([&] {
            EXPECT_EQ(a.s.m.row(1).substr(0, 7), "\x18x\x18x\x18\x18\x18");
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
        EXPECT_EQ(a.s.m.row(2).substr(0, 42), std::string(42, '.'));
        EXPECT_EQ(a.s.m.row(2).substr(42), std::string(38, ' '));
    }, 500 * kMillisecond);
    a.s.run();
}

}  // namespace
}  // namespace tavo::vkn

namespace tavo::vkn {
namespace {

// A read of block 0 whose two copies disagree ten times is read again for free; the eleventh
// disagreement counts as a failure, and with fourteen time-outs after it makes the fifteenth.
TEST(VknTransfer, ReadForgivesTenDisagreementsAndStopsAtTheFifteenthFailure) {
    struct Case {
        int corrupted;
        bool completes;
    };
    for (const Case c : {Case{20, true}, Case{22, false}}) {
        AttachedSession a;
        VknUnit::Memory image = packedImage(2, someChannels);
        a.unit.unitMemory = image;
        a.unit.faults.corruptByte = {1, c.corrupted};
        a.unit.faults.dropByte = {c.corrupted + 1, 14};
        a.typeWhenDetected("u");
        a.s.m.keys().then([&] {
            if (c.completes) {
                EXPECT_TRUE(a.onConfigurationScreen());
                for (std::size_t i = 0; i < image.size(); ++i) ASSERT_EQ(a.s.p.RadioImage[i], image[i]) << i;
                EXPECT_EQ(a.s.cell(column::RxFrequency, 1), 1500000);
            } else {
                EXPECT_ROW(a, 1, std::string("Check connection between the Programmer & VKN."));
                EXPECT_EQ(a.s.p.RadioImage[0], 0);  // no copy of block 0 was taken as good
                EXPECT_NE(a.heardSinceKey().back(), 'F');
            }
        }, 10 * kSecond);
        a.s.run();
    }
}

struct FaultCase {
    const char* name;
    std::function<void(VknUnit&)> fault;  // set once the unit has been detected
    bool readCompletes, writeCompletes;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class VknTransferFaults : public ::testing::TestWithParam<FaultCase> {};

// Every fault ends the read either with the whole image or with the connection page and the
// defaults, and the write either programmed or with its connection page; no block that came
// back wrong is ever taken as good.
TEST_P(VknTransferFaults, EndAsTheyShould) {
    const FaultCase& c = GetParam();
    const VknUnit::Memory image = packedImage(2, someChannels);
    for (const char* command : {"u", "d"}) {
        const bool read = command == std::string("u");
        AttachedSession a;
        a.unit.unitMemory = image;
        a.s.setUp([&] {
            a.s.p.MemoFields.name = "KEPT";
            a.s.p.RadioOptions.RR = 1;  // no capability query: the faults meet the blocks
            if (!read) a.s.p.CellGrid = testing::VknImageFixture::configured(someChannels);
            a.s.p.snapshotConfiguration();
        });
        a.s.m.keys().then([&] { c.fault(a.unit); }, 1400 * kMillisecond);
        a.s.m.keys().type(command, 100 * kMillisecond);
        const bool completes = read ? c.readCompletes : c.writeCompletes;
        a.s.m.keys().then([&] {
            if (completes) {
                EXPECT_TRUE(a.onConfigurationScreen()) << command;
            } else {

                EXPECT_ROW(a, 1, std::string("Check connection between the Programmer & VKN.")) << command;
                a.s.m.keys().type(" ");
            }
            if (read) {
                for (int block = 0; block < 64; ++block) {
                    const std::size_t at = 2 * static_cast<std::size_t>(block);
                    const bool stored = a.s.p.RadioImage[at] == image[at] && a.s.p.RadioImage[at + 1] == image[at + 1];
                    const bool untouched = a.s.p.RadioImage[at] == 0 && a.s.p.RadioImage[at + 1] == 0;
                    ASSERT_TRUE(stored || (!completes && untouched)) << block;
                }
                EXPECT_EQ(a.s.cell(column::RxFrequency, 1), completes ? 1500000 : 0);
                EXPECT_EQ(a.s.p.MemoFields.name, "KEPT");
            } else if (completes) {
                for (int i = 0; i < kBytesWritten; ++i) ASSERT_EQ(a.unit.unitMemory[i], a.s.p.RadioImage[i]) << i;
            }
        }, 60 * kSecond);
        a.s.run();
    }
}

INSTANTIATE_TEST_SUITE_P(
    OfTheFarEnd, VknTransferFaults,
    ::testing::Values(
        FaultCase{"Silent", [](VknUnit& u) { u.faults.silent = true; }, false, false},
        FaultCase{"NoEcho", [](VknUnit& u) { u.faults.noEcho = true; }, false, false},
        FaultCase{"EveryReplyCorrupted", [](VknUnit& u) { u.faults.corruptByte = {1, -1}; }, false, false},
        FaultCase{"EveryReplyShort", [](VknUnit& u) { u.faults.dropByte = {1, -1}; }, false, false},
        FaultCase{"DisconnectMidway", [](VknUnit& u) {
                      u.faults.disconnectAfter = static_cast<long>(u.heard().size()) + 150;
                  }, false, false},
        // A read waits about 100 ms for its answer, a read-back about 175 ms; answers that come
        // later must not be taken for those of the reads after them.
        FaultCase{"SlowButInTime", [](VknUnit& u) { u.faults.slowAnswer = 60 * kMillisecond; }, true, true},
        FaultCase{"TooSlowForARead", [](VknUnit& u) { u.faults.slowAnswer = 130 * kMillisecond; }, false, true},
        FaultCase{"TooSlowForAReadBack", [](VknUnit& u) { u.faults.slowAnswer = 260 * kMillisecond; }, false, false},
        FaultCase{"MuchTooSlow", [](VknUnit& u) { u.faults.slowAnswer = 1000 * kMillisecond; }, false, false},
        // A byte with a framing error is taken by the next look at the port.
        FaultCase{"LineErrors", [](VknUnit& u) { u.faults.lineError = {1, -1}; }, true, true},
        FaultCase{"NeverStopsSending", [](VknUnit& u) { u.faults.babble = true; }, false, false},
        FaultCase{"StoresTooSlowly", [](VknUnit& u) { u.unitStoreTime = 90 * kMillisecond; }, true, false}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

TEST(VknTransfer, AKeyDuringTheBlocksOfAReadLeavesTheDefaultsAndCountsAsSaved) {
    AttachedSession a;
    a.unit.radioMemory = packedImage(3, someChannels);
    a.s.setUp([&] {
        a.s.p.RadioOptions.ZL = 5;
        a.s.p.RadioOptions.RR = 1;
        a.s.p.CurrentFileName = "OLD.CFG";
        a.s.cell(column::RxFrequency, 4) = 1500000;
    });
    a.typeWhenDetected("r");
    a.s.keys({"r", "q"});
    a.s.m.keys().type("x", 300 * kMillisecond);
    a.s.check([&] {
        EXPECT_TRUE(a.onConfigurationScreen());
        for (std::size_t cell = 1; cell < a.s.p.CellGrid.size(); ++cell) ASSERT_EQ(a.s.p.CellGrid[cell], 0) << cell;
        EXPECT_EQ(a.s.p.RadioOptions.RR, 2);
        EXPECT_EQ(a.s.p.RadioOptions.ZL, 1);
        EXPECT_EQ(a.s.p.CurrentFileName, "");
        EXPECT_EQ(a.heardSinceKey().back(), 'F');
        EXPECT_GT(a.unit.blockReplies(), 0);
        EXPECT_LT(a.unit.blockReplies(), 128);
    });
    // Q quits at once: the defaults count as saved.
    a.s.keys({"q"});
    EXPECT_TRUE(a.s.run());
}

TEST(VknTransfer, AKeyBeforeTheBlocksOfAReadChangesNothing) {
    AttachedSession a;
    a.s.setUp([&] {
        a.s.p.CurrentFileName = "OLD.CFG";
        a.s.cell(column::RxFrequency, 4) = 1500000;
    });
    a.typeWhenDetected("u");
    a.s.keys({"q"});
    a.s.m.keys().type("x", 3 * kMillisecond);  // during the pause after the begin
    a.s.check([&] {
        EXPECT_TRUE(a.onConfigurationScreen());
        EXPECT_EQ(a.heardSinceKey(), "BBF");
        EXPECT_EQ(a.s.cell(column::RxFrequency, 4), 1500000);
        EXPECT_EQ(a.s.p.CurrentFileName, "OLD.CFG");
    });
    a.s.run();
}

// A key pressed during the blocks of a write stops it after the block it was pressed during:
// "F", then the write's connection page in the form of its command, for the radio or unit now
// holds some blocks new and the rest old. A key typed ahead does not dismiss the page.
TEST(VknTransfer, AKeyStopsAWriteAfterItsBlockAndSaysTheUnitIsPartProgrammed) {
    struct Case {
        const char* command;
        int row;
        const char* line;
    };
    const Case cases[] = {
        {"W", 3, " Please note that the selection was made to send"},
        {"D", 4, "Press any key to go back to the Configuration Menu......"},
    };
    for (const Case& c : cases) {
        AttachedSession a;
        a.typeWhenDetected(lowerCase(c.command));
        if (c.command == std::string("W")) a.s.keys({key::Enter});
        a.s.m.keys().type("x", 400 * kMillisecond);
        a.s.m.keys().type("y");
        a.s.m.keys().then([&] {
            EXPECT_ROW(a, 1, "Check connection between the Programmer & VKN.") << c.command;
            EXPECT_ROW(a, c.row, std::string(c.line)) << c.command;
            EXPECT_EQ(a.heardSinceKey().back(), 'F') << c.command;
            EXPECT_GT(a.unit.stores().size(), 0u) << c.command;
            EXPECT_LT(a.unit.stores().size(), 61u) << c.command;
        }, 2 * kSecond);
        a.s.keys({" "});
        a.s.m.keys().then([&] { EXPECT_TRUE(a.onConfigurationScreen()) << c.command; }, kSecond);
        a.s.run();
    }
}

// A read that did not replace the configuration leaves it unsaved, and its file in use.
TEST(VknTransfer, AReadThatReplacedNothingKeepsTheSnapshotAndTheFile) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        bool silent;
    };
    const Case cases[] = {
        {"declined", {"r", "n"}, false},
        {"Esc at the guard", {"u", key::Esc}, false},
        {"not detected", {"u", "q", " "}, true},
    };
    for (const Case& c : cases) {
        AttachedSession a;
        a.s.setUp([&] {
            a.s.p.CurrentFileName = "OLD.CFG";
            a.s.cell(column::RxFrequency, 4) = 1500000;
        });
        if (c.silent) a.unit.faults.silent = true;
        a.typeWhenDetected(c.keys.front());
        for (std::size_t i = 1; i < c.keys.size(); ++i) a.s.keys({c.keys[i]});
        a.s.check([&] {
            EXPECT_TRUE(a.onConfigurationScreen()) << c.name;
            EXPECT_TRUE(a.s.p.configurationChanged()) << c.name;
            EXPECT_EQ(a.s.p.CurrentFileName, "OLD.CFG") << c.name;
            EXPECT_EQ(a.s.cell(column::RxFrequency, 4), 1500000) << c.name;
        });
        a.s.run();
    }
}

}  // namespace
}  // namespace tavo::vkn
