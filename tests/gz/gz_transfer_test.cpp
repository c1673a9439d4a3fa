// R and W against the simulated GZ radio, in virtual time: the pages before a transfer, the
// transfers whole, their retry limits, key presses and the faults of the far end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "gz/gz_image_layout.h"
#include "gz_attached_session.h"
#include "gz_image_fixture.h"

namespace tavo::gz {
namespace {

namespace key = platform::key;
using peers::GzRadio;
using platform::kMillisecond;
using platform::kSecond;
using testing::AttachedSession;
using Memory = std::array<std::uint8_t, GzRadio::kMemorySize>;
using Configure = std::function<void(testing::GzImageFixture&)>;

// A configuration's image as the packer makes it.
Memory packedImage(const Configure& configure) {
    testing::GzImageFixture f;
    configure(f);
    f.program.packRadioImage();
    Memory memory{};
    for (std::size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<std::uint8_t>(f.program.RadioImage[i]);
    return memory;
}

// Channels inside the band the radios are specified for, so no page comes before a write
// (channel 1 is left alone: the cell editor holds it while the menu waits).
void someChannels(testing::GzImageFixture& f) {
    f.channel(3, 1500000, 1550000, 12, 3);
    f.channel(4, 1554625, 1554625, 0, 50);
    f.channel(16, 1620000, 1600000, 7, 0);
    f.program.RadioOptions.TOT = 60;
    f.program.RadioOptions.PIR = 2;
}

// The configuration of `configure` in the running program, counted as saved.
void load(AttachedSession& a, const Configure& configure) {
    a.s.setUp([&a, configure] {
        testing::GzImageFixture f;
        configure(f);
        a.s.p.CellGrid = f.program.CellGrid;
        a.s.p.RadioOptions = f.program.RadioOptions;
        a.s.p.snapshotConfiguration();
    });
}

void expectDefaults(const GzRadioOptions& o) {
    const GzRadioOptions d;
    EXPECT_EQ(std::tie(o.EXT, o.OHS, o.RR, o.PIR, o.TOT, o.SCDLY, o.BM, o.CHN1, o.OFPR, o.XTIME),
              std::tie(d.EXT, d.OHS, d.RR, d.PIR, d.TOT, d.SCDLY, d.BM, d.CHN1, d.OFPR, d.XTIME));
}

TEST(GzPresence, TheRadioIsDetectedWithinASecondAndAnUnpluggedOneIsNot) {
    AttachedSession a;
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.presence(), "com1 GZ/GWZ detected.   ");
        EXPECT_EQ(a.s.p.DevicePresence, "T");
        a.line->disconnect();
    }, 500 * kMillisecond);
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.presence(), "com1 GZ/GWZ not detected");
        EXPECT_EQ(a.s.attribute(24, 66), 0xF0);
        EXPECT_EQ(a.s.p.DevicePresence, "F");
    }, kSecond);
    a.s.run();
}

TEST(GzTransfer, ReadAsksAboutUnsavedEditsAndBringsTheImageIn) {
    AttachedSession a;
    Memory image = packedImage(someChannels);
    image[103] = 0x12;
    image[127] = 0x34;
    a.radio.memory = image;
    a.s.setUp([&] {
        a.s.p.CurrentFileName = "OLD.CFG";
        a.s.p.MemoFields.name = "KEPT";
        a.s.p.RadioOptions.RR = 2;
        a.s.cell(column::RxFrequency, 5) = 1500000;  // an unsaved edit the guard asks about
    });
    a.typeWhenDetected("r");
    a.s.m.keys().then([&] { EXPECT_EQ(a.rowStart(17, "(Q, Enter, or Esc) ?"), "(Q, Enter, or Esc) ?"); }, 100 * kMillisecond);
    a.s.keys({"q"});
    a.s.m.keys().then([&] {
        EXPECT_TRUE(a.onConfigurationScreen());
        for (std::size_t i = 0; i < image.size(); ++i) ASSERT_EQ(a.s.p.RadioImage[i], image[i]) << i;
        EXPECT_EQ(a.s.p.RadioOptions.RR, 1);  // from the form of the words
        EXPECT_EQ(a.s.p.RadioOptions.TOT, 60);
        EXPECT_EQ(a.s.cell(column::RxFrequency, 4), 1554625);
        EXPECT_EQ(a.s.cell(column::TxTone, 4), 50);
        EXPECT_EQ(a.s.cell(column::RxFrequency, 5), 0);
        EXPECT_EQ(a.s.p.MemoFields.name, "KEPT");
        EXPECT_EQ(a.s.p.CurrentFileName, "");
        EXPECT_FALSE(a.s.p.configurationChanged());
        EXPECT_EQ(a.radio.blockReads(), 128);
        EXPECT_EQ(a.heardSinceKey().substr(0, 4), std::string("R\0R\0", 4));
    }, 3 * kSecond);
    a.s.run();
}

TEST(GzTransfer, WriteProgramsEveryByteOfTheImage) {
    AttachedSession a;
    Memory expected = packedImage(someChannels);
    load(a, someChannels);
    a.s.setUp([&] {
        a.s.p.RadioImage[110] = 0x5A;  // kept from an earlier read
        expected[110] = 0x5A;
    });
    a.typeWhenDetected("w");
    a.s.m.keys().then([&] {
        EXPECT_TRUE(a.onConfigurationScreen());
        EXPECT_EQ(a.radio.memory, expected);
        EXPECT_EQ(a.radio.blockWrites(), 64);
        EXPECT_EQ(a.heardSinceKey().substr(0, 6), std::string("W\0\0\xC1R\0", 6));
    }, 8 * kSecond);
    a.s.run();
}

// The strips: 128 dots for a write, with a down-arrow (bright) and an up-arrow for each block
// over them; 64 for a read, an up-arrow for each try and "x" for each failure.
TEST(GzTransfer, TheStripsMarkEveryTryAndEveryFailure) {
    AttachedSession a;
    load(a, someChannels);
    a.typeWhenDetected("w");
    // Checks run at the key checks of a transfer: here once block 1 has been sent.
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.s.m.row(1), "\x19\x18\x19" + std::string(77, '.'));
        EXPECT_EQ(a.s.m.row(2), std::string(48, '.') + std::string(32, ' '));
        EXPECT_EQ(a.s.m.screen().cursor().row, 1);
        EXPECT_EQ(a.s.m.screen().cursor().column, 4);
        EXPECT_TRUE(a.s.m.screen().cursor().visible);
        EXPECT_EQ(a.s.m.screen().cursor().startLine, 1);
        EXPECT_EQ(a.s.m.screen().cursor().stopLine, 15);
        EXPECT_EQ(a.s.attribute(1, 1), 0x0F);
    }, 50 * kMillisecond);
    a.s.m.keys().then([&] {
        std::string pairs;
        for (int i = 0; i < 40; ++i) pairs += "\x19\x18";
        EXPECT_EQ(a.s.m.row(1), pairs);
        EXPECT_EQ(a.s.m.row(2).substr(0, 2), "\x19\x18");
        EXPECT_EQ(a.s.m.row(2).substr(40), std::string(8, '.') + std::string(32, ' '));
        EXPECT_EQ(a.s.attribute(1, 2), 0x07);
    }, 4200 * kMillisecond);
    a.s.m.keys().then([&] { a.radio.faults.dropByte = {a.radio.blockReads() + 1, 2}; }, 3 * kSecond);
    a.s.keys({"r", "q"});  // a write takes no snapshot: the guard asks
    a.s.m.keys().then([&] {
        // Block 0 times out twice, then its pair agrees.
        EXPECT_EQ(a.s.m.row(1).substr(0, 7), "\x18x\x18x\x18\x18\x18");
        EXPECT_EQ(a.s.m.row(1).substr(60), std::string(4, '.') + std::string(16, ' '));
    }, 500 * kMillisecond);
    a.s.run();
}

// A key typed during a write ends it after the block it was typed during, with the write's
// connection page: the radio keeps the blocks written so far and the old ones behind them. A
// key typed ahead does not dismiss the page.
TEST(GzTransfer, AKeyStopsAWriteAfterItsBlockWithTheConnectionPage) {
    AttachedSession a;
    load(a, someChannels);
    a.typeWhenDetected("w");
    a.s.m.keys().type(" ", 400 * kMillisecond);
    a.s.m.keys().type("y");
    a.s.m.keys().then([&] {
        EXPECT_EQ(a.rowStart(1, "Check connection between XT7200 or GZNPC."), "Check connection between XT7200 or GZNPC.");
        EXPECT_EQ(a.rowStart(5, "?"), "?");
        EXPECT_GT(a.radio.blockWrites(), 1);
        EXPECT_LT(a.radio.blockWrites(), 64);
    }, 2 * kSecond);
    a.s.keys({" "});
    a.s.m.keys().then([&] { EXPECT_TRUE(a.onConfigurationScreen()); }, kSecond);
    a.s.run();
}

// The read ends at a key pressed during its blocks, even before block 0 has been read: the
// defaults replace the configuration, no file is in use and it counts as saved; no page.
TEST(GzTransfer, AKeyDuringARead) {
    for (const platform::Nanos after : {platform::Nanos{0}, 300 * kMillisecond}) {
        SCOPED_TRACE(after);
        AttachedSession a;
        a.radio.memory = packedImage(someChannels);
        a.s.setUp([&] {
            a.s.p.CurrentFileName = "OLD.CFG";
            a.s.p.MemoFields = {"KEPT", "S1"};
            a.s.p.RadioOptions = {.EXT = 0.5f, .OHS = "Y", .RR = 2, .PIR = 4, .TOT = 60, .SCDLY = 2.0f,
                                  .BM = "N", .CHN1 = "Y", .OFPR = "N", .XTIME = 300};
            a.s.cell(column::RxFrequency, 5) = 4500000;
            a.s.p.snapshotConfiguration();
        });
        a.typeWhenDetected("r");
        a.s.m.keys().type(" ", after);
        a.s.m.keys().then([&] {
            EXPECT_TRUE(a.onConfigurationScreen());
            EXPECT_EQ(a.s.cell(column::RxFrequency, 5), 0);
            expectDefaults(a.s.p.RadioOptions);
            EXPECT_EQ(a.s.p.MemoFields.name, "KEPT");
            EXPECT_EQ(a.s.p.CurrentFileName, "");
            EXPECT_FALSE(a.s.p.configurationChanged());
            EXPECT_LT(a.radio.blockReads(), 128);
        }, 2 * kSecond);
        a.s.run();
    }
}

void expectPage(AttachedSession& a, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(a.s.m.row(row), lines[i] + std::string(80 - lines[i].size(), ' ')) << row;
    }
}

const std::vector<std::string> kNotDetected = {
    " The Radio or Programmer is not detected.", "Make sure the Radio or Programmer is connected, powered up,",
    "and the communication port (com1: or com2:) is in working condition.", ""};

// Without a radio that answered the last poll, W and R say so and send nothing; the read
// replaces nothing, so the unsaved edit, the snapshot and the file in use stay.
TEST(GzTransfer, WithoutADetectedRadioNothingIsSent) {
    for (const char* command : {"w", "r"}) {
        SCOPED_TRACE(command);
        AttachedSession a;
        a.radio.faults.silent = true;
        load(a, someChannels);
        a.s.setUp([&] {
            a.s.p.CurrentFileName = "OLD.CFG";
            a.s.cell(column::RxFrequency, 5) = 1500000;
        });
        a.s.m.keys().type(command, 1500 * kMillisecond);
        if (command == std::string("r")) a.s.keys({"q"});
        a.s.m.keys().then([&] {
            std::vector<std::string> page = kNotDetected;
            page.push_back(command == std::string("w") ? "Press any key to go back to the Configuration Menu."
                                                       : "Press any key to go back to the Configuration Menu......");
            expectPage(a, page);
        }, 100 * kMillisecond);
        a.s.keys({" "});
        a.s.m.keys().then([&] {
            EXPECT_TRUE(a.onConfigurationScreen());
            EXPECT_EQ(a.s.cell(column::RxFrequency, 5), 1500000);
            EXPECT_TRUE(a.s.p.configurationChanged());
            EXPECT_EQ(a.s.p.CurrentFileName, "OLD.CFG");
            EXPECT_TRUE(a.radio.heard().empty());
        }, 100 * kMillisecond);
        a.s.run();
    }
}

// Esc at the read's guard leaves everything as it was: a later Q asks again.
TEST(GzTransfer, EscAtTheReadsGuardChangesNothing) {
    AttachedSession a;
    a.radio.memory = packedImage(someChannels);
    a.s.setUp([&] {
        a.s.p.CurrentFileName = "OLD.CFG";
        a.s.cell(column::RxFrequency, 5) = 1500000;
    });
    a.typeWhenDetected("r");
    a.s.keys({key::Esc});
    a.s.m.keys().then([&] {
        EXPECT_TRUE(a.onConfigurationScreen());
        EXPECT_EQ(a.s.cell(column::RxFrequency, 5), 1500000);
        EXPECT_EQ(a.s.cell(column::RxFrequency, 3), 0);
        EXPECT_TRUE(a.s.p.configurationChanged());
        EXPECT_EQ(a.s.p.CurrentFileName, "OLD.CFG");
        EXPECT_EQ(a.heardSinceKey().find('R'), std::string::npos);
    }, 100 * kMillisecond);
    a.s.run();
}

// A configuration with a failing channel gets the offer to program only the valid channels:
// any other key goes back, Y programs at once, without the band warning.
TEST(GzTransfer, AFailingChannelGetsTheValidChannelOffer) {
    for (const char* answer : {"n", "y"}) {
        SCOPED_TRACE(answer);
        AttachedSession a;
        const Configure failing = [](testing::GzImageFixture& f) {
            someChannels(f);
            f.channel(5, 1400000, 2000000);  // in the zone and a band-edge window; transmit out of range
            f.channel(6, 1500020, 1500000);  // off its step, outside the zone
        };
        load(a, failing);
        a.typeWhenDetected("w");
        a.s.m.keys().then([&] {
            expectPage(a, {"The Current configuration has a problem with either :",
                           "   1). A channel(s) out of the frequency bounds (range).",
                           "or 2). a channel(s) has an invalid increment.", "", "Press 'Y'to:",
                           "    1). ONLY program the valid channel(s).",
                           "and 2). program all invalid channel(s) as 'None'.", "",
                           "Press any key to go back to the Configuration Menu......"});
        }, 100 * kMillisecond);
        a.s.keys({answer});
        a.s.m.keys().then([&] {
            EXPECT_TRUE(a.onConfigurationScreen());
            if (answer == std::string("n")) {
                EXPECT_EQ(a.radio.blockWrites(), 0);
                return;
            }
            const Memory expected = packedImage(failing);
            EXPECT_EQ(a.radio.memory, expected);
            EXPECT_EQ(std::vector<int>(expected.begin() + 24, expected.begin() + 32),
                      (std::vector<int>{0x3F, 0x24, 0, 0, 0, 0, 0x14, 0xAC}));
        }, 8 * kSecond);
        a.s.run();
    }
}

struct BandEdgeCase {
    const char* name;
    float rx, tx;
    std::int16_t range;
    std::vector<std::string> named;  // the lines that name channels; none: no warning
};

void PrintTo(const BandEdgeCase& c, std::ostream* os) { *os << c.name; }

class GzBandEdgeWarning : public ::testing::TestWithParam<BandEdgeCase> {};

// In range 1, a frequency from 134 to below 150 MHz or above 162 to below 174 MHz brings the
// warning before W, naming each such receive and then each such transmit frequency; any key
// but Y goes back with nothing written.
TEST_P(GzBandEdgeWarning, NamesTheChannels) {
    const BandEdgeCase& c = GetParam();
    AttachedSession a;
    load(a, [&c](testing::GzImageFixture& f) {
        f.program.RadioOptions.RR = c.range;
        f.channel(7, c.rx, c.tx);
    });
    a.typeWhenDetected("w");
    a.s.m.keys().then([&] {
        if (c.named.empty()) {
            EXPECT_EQ(a.s.m.row(1).substr(0, 4), "\x19\x18\x19\x18");
            return;
        }
        std::vector<std::string> page = {" The Current configuration has at least one channel",
                                          "that is outside of the Unit's normal operating range.", "",
                                          "** Unit specifications are NOT guaranteed **",
                                          " if operating outside this frequency range.", ""};
        page.insert(page.end(), c.named.begin(), c.named.end());
        page.insert(page.end(), {"", " Press 'Y' to program the channel(s) as is or",
                                 "any other key to return to the Configuration Menu.", "", "?"});
        expectPage(a, page);
    }, 200 * kMillisecond);
    if (!c.named.empty()) a.s.keys({"x"});
    a.s.m.keys().then([&] {
        EXPECT_TRUE(a.onConfigurationScreen());
        EXPECT_EQ(a.radio.blockWrites(), c.named.empty() ? 64 : 0);
    }, 8 * kSecond);
    a.s.run();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, GzBandEdgeWarning,
    ::testing::Values(BandEdgeCase{"Inside", 1500000, 1620000, 1, {}},
                      BandEdgeCase{"LowEdges", 1340000, 1499950, 1,
                                   {"Check Receive Channel No.  7", "Check Transmit Channel No.  7"}},
                      BandEdgeCase{"HighEdges", 1620050, 1739950, 1,
                                   {"Check Receive Channel No.  7", "Check Transmit Channel No.  7"}},
                      BandEdgeCase{"TopOfTheBand", 1600000, 1740000, 1, {}},
                      BandEdgeCase{"ReceiveOnly", 1400000, 1550000, 1, {"Check Receive Channel No.  7"}},
                      BandEdgeCase{"NeverInRangeTwo", 4000000, 4500000, 2, {}}),
    [](const ::testing::TestParamInfo<BandEdgeCase>& param) { return std::string(param.param.name); });

const std::vector<std::string> kWriteFailure = {"Check connection between XT7200 or GZNPC.", "",
                                                "Press any key to return to the Configuration Menu.", "", "?"};
const std::vector<std::string> kReadFailure = {"Check connections.", "",
                                               "Press any key to return to the Configuration Menu.", "", "?"};

// Five failed tries of a block are tried again; the sixth ends the write with its page. A
// radio that answers the poll and then nothing fails six tries of block 0.
TEST(GzTransfer, WriteStopsAtTheSixthFailedTryOfABlock) {
    struct Case {
        const char* name;
        std::function<void(GzRadio&)> fault;
        bool completes;
        int writesHeard;  // "W" heard, the poll aside
    };
    for (const Case& c : {Case{"FiveWrongReadBacks", [](GzRadio& r) { r.faults.corruptByte = {r.blockReads() + 1, 5}; }, true, 69},
                          Case{"SixWrongReadBacks", [](GzRadio& r) { r.faults.corruptByte = {r.blockReads() + 1, 6}; }, false, 6},
                          Case{"AnswersOnlyThePoll", [](GzRadio& r) { r.faults.answersPollOnly = true; }, false, 6}}) {
        SCOPED_TRACE(c.name);
        AttachedSession a;
        load(a, someChannels);
        a.s.m.keys().then([&] { c.fault(a.radio); }, 1400 * kMillisecond);
        a.typeWhenDetected("w");
        a.s.m.keys().then([&] {
            if (c.completes) {
                EXPECT_TRUE(a.onConfigurationScreen());
                EXPECT_EQ(a.radio.memory, packedImage(someChannels));
            } else {
                expectPage(a, kWriteFailure);
            }
            const std::string heard = a.heardSinceKey();
            EXPECT_EQ(std::count(heard.begin(), heard.end(), 'W'), c.writesHeard);
        }, 10 * kSecond);
        a.s.run();
    }
}

// A block whose two copies disagree is read again ten times for free; the eleventh
// disagreement counts as a failure, and the fifteenth failure ends the read with its page and
// the defaults. Time-outs count from the first.
TEST(GzTransfer, ReadForgivesTenDisagreementsAndStopsAtTheFifteenthFailure) {
    struct Case {
        int corrupted, dropped;
        bool completes;
    };
    for (const Case c : {Case{20, 14, true}, Case{22, 13, true}, Case{22, 14, false}}) {
        SCOPED_TRACE(c.corrupted + 100 * c.dropped);
        AttachedSession a;
        const Memory image = packedImage(someChannels);
        a.radio.memory = image;
        a.s.m.keys().then([&] {
            a.radio.faults.corruptByte = {a.radio.blockReads() + 1, c.corrupted};
            a.radio.faults.dropByte = {a.radio.blockReads() + c.corrupted + 1, c.dropped};
        }, 1400 * kMillisecond);
        a.typeWhenDetected("r");
        a.s.m.keys().then([&] {
            if (c.completes) {
                EXPECT_TRUE(a.onConfigurationScreen());
                for (std::size_t i = 0; i < image.size(); ++i) ASSERT_EQ(a.s.p.RadioImage[i], image[i]) << i;
            } else {
                expectPage(a, kReadFailure);
                EXPECT_EQ(a.s.p.RadioImage[0], 0);  // no copy of block 0 was taken as good
                EXPECT_EQ(a.s.p.RadioImage[1], 0);
                expectDefaults(a.s.p.RadioOptions);
            }
        }, 10 * kSecond);
        a.s.run();
    }
}

struct FaultCase {
    const char* name;
    std::function<void(GzRadio&)> fault;  // set once the radio has been detected
    bool readCompletes, writeCompletes;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class GzTransferFaults : public ::testing::TestWithParam<FaultCase> {};

// Every fault ends the read either with the whole image or with its page and the defaults,
// and the write either programmed or with its page; no block that came back wrong is ever
// taken as good, and nothing waits for ever.
TEST_P(GzTransferFaults, EndAsTheyShould) {
    const FaultCase& c = GetParam();
    const Memory image = packedImage(someChannels);
    for (const char* command : {"r", "w"}) {
        SCOPED_TRACE(command);
        const bool read = command == std::string("r");
        AttachedSession a;
        if (read) a.radio.memory = image;
        if (!read) load(a, someChannels);
        a.s.setUp([&] {
            a.s.p.MemoFields.name = "KEPT";
            a.s.p.snapshotConfiguration();
        });
        a.s.m.keys().then([&] { c.fault(a.radio); }, 1400 * kMillisecond);
        a.s.m.keys().type(command, 100 * kMillisecond);
        const bool completes = read ? c.readCompletes : c.writeCompletes;
        a.s.m.keys().then([&] {
            if (completes) {
                EXPECT_TRUE(a.onConfigurationScreen());
            } else {
                expectPage(a, read ? kReadFailure : kWriteFailure);
                a.s.m.keys().type(" ");
            }
            if (read) {
                for (int block = 0; block < 64; ++block) {
                    const std::size_t at = 2 * static_cast<std::size_t>(block);
                    const bool stored = a.s.p.RadioImage[at] == image[at] && a.s.p.RadioImage[at + 1] == image[at + 1];
                    const bool untouched = a.s.p.RadioImage[at] == 0 && a.s.p.RadioImage[at + 1] == 0;
                    ASSERT_TRUE(stored || (!completes && untouched)) << block;
                }
                EXPECT_EQ(a.s.cell(column::RxFrequency, 3), completes ? 1500000 : 0);
                EXPECT_EQ(a.s.p.MemoFields.name, "KEPT");
            } else if (completes) {
                EXPECT_EQ(a.radio.memory, image);
            }
        }, 60 * kSecond);
        a.s.run();
    }
}

INSTANTIATE_TEST_SUITE_P(
    OfTheFarEnd, GzTransferFaults,
    ::testing::Values(
        FaultCase{"Silent", [](GzRadio& r) { r.faults.silent = true; }, false, false},
        // Without echoes every answer is a byte short.
        FaultCase{"NoEcho", [](GzRadio& r) { r.faults.noEcho = true; }, false, false},
        FaultCase{"EveryReplyCorrupted", [](GzRadio& r) { r.faults.corruptByte = {1, -1}; }, false, false},
        FaultCase{"EveryReplyShort", [](GzRadio& r) { r.faults.dropByte = {1, -1}; }, false, false},
        FaultCase{"DisconnectMidway", [](GzRadio& r) {
                      r.faults.disconnectAfter = static_cast<long>(r.heard().size()) + 60;
                  }, false, false},
        // Five in a row: the tries a written block has before the sixth fails.
        FaultCase{"SomeRepliesCorrupted", [](GzRadio& r) { r.faults.corruptByte = {r.blockReads() + 3, 5}; }, true, true},
        FaultCase{"SomeRepliesShort", [](GzRadio& r) { r.faults.dropByte = {r.blockReads() + 5, 5}; }, true, true},
        FaultCase{"SlowButInTime", [](GzRadio& r) { r.faults.slowAnswer = 30 * kMillisecond; }, true, true},
        FaultCase{"TooSlow", [](GzRadio& r) { r.faults.slowAnswer = 60 * kMillisecond; }, false, false},
        // A byte with a line error is taken by the poll after the one that saw the error.
        FaultCase{"LineErrors", [](GzRadio& r) { r.faults.lineError = {1, -1}; }, true, true},
        FaultCase{"NeverStopsSending", [](GzRadio& r) { r.faults.babbleAfter = static_cast<long>(r.heard().size()) + 1; },
                  false, false},
        // The read-back comes while the radio still stores the block and goes unheard.
        FaultCase{"StoresTooSlowly", [](GzRadio& r) { r.storeTime = 90 * kMillisecond; }, true, false}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tavo::gz
