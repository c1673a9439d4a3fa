// R and W against the simulated GZ radio, in virtual time: the pages before a write, the
// transfers whole and their progress strips. The faults of the far end and the ways out of a
// transfer that every series shares are in the series suite.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "gz/gz_image_layout.h"
#include "gz_attached_session.h"
#include "gz_image_fixture.h"
#include "support/screen_rows.h"

namespace tavo::gz {
namespace {

namespace key = platform::key;
using peers::GzRadio;
using platform::kMillisecond;
using platform::kSecond;
using testing::AttachedSession;
using tavo::testing::expectPage;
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

// The series' channels that bring no page before a write.
void someChannels(testing::GzImageFixture& f) { testing::GzRow::someChannels(f.program); }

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

TEST(GzTransfer, ReadAsksAboutUnsavedEditsAndBringsTheImageIn) {
    AttachedSession a;
    Memory image = packedImage(someChannels);
    image[103] = 0x12;
    image[127] = 0x34;
    a.peer.memory = image;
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
        EXPECT_EQ(a.peer.blockReads(), 128);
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
        EXPECT_EQ(a.peer.memory, expected);
        EXPECT_EQ(a.peer.blockWrites(), 64);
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
    a.s.m.keys().then([&] { a.peer.faults.dropByte = {a.peer.blockReads() + 1, 2}; }, 3 * kSecond);
    a.s.keys({"r", "q"});  // a write takes no snapshot: the guard asks
    a.s.m.keys().then([&] {
        // Block 0 times out twice, then its pair agrees.
        EXPECT_EQ(a.s.m.row(1).substr(0, 7), "\x18x\x18x\x18\x18\x18");
        EXPECT_EQ(a.s.m.row(1).substr(60), std::string(4, '.') + std::string(16, ' '));
    }, 500 * kMillisecond);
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
            expectPage(a.s.m, {"The Current configuration has a problem with either :",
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
                EXPECT_EQ(a.peer.blockWrites(), 0);
                return;
            }
            const Memory expected = packedImage(failing);
            EXPECT_EQ(a.peer.memory, expected);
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
        expectPage(a.s.m, page);
    }, 200 * kMillisecond);
    if (!c.named.empty()) a.s.keys({"x"});
    a.s.m.keys().then([&] {
        EXPECT_TRUE(a.onConfigurationScreen());
        EXPECT_EQ(a.peer.blockWrites(), c.named.empty() ? 64 : 0);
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

}  // namespace
}  // namespace tavo::gz
