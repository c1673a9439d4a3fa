// The GZ radio's exchanges one by one, on the wire: what the radio hears, with the pauses
// between the bytes, and how each exchange judges what comes back.
#include "gz/gz_link_protocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gz/gz_program.h"
#include "peers/gz_radio.h"
#include "platform/test_machine.h"
#include "shell/serial_port.h"

namespace tavo::gz {
namespace {

using platform::kMillisecond;
using platform::Nanos;

// The program's port opened on a simulated line to the radio, as after start-up.
struct OpenPort {
    OpenPort() : m(options()), p(m) {
        m.keys().grace = 1000 * platform::kSecond;
        p.lowLevel.calibrateDelayLoop();
        p.Com1Base = m.bios().peekWord(platform::BiosDataArea::kCom1Base);
        shell::openComPort(p);
    }
    platform::TestMachineOptions options() {
        platform::TestMachineOptions o;
        o.com1Factory = peers::onSimulatedLine(radio);
        return o;
    }
    std::string heard() const {
        std::string bytes;
        for (const peers::HeardByte& h : radio.heard()) bytes += static_cast<char>(h.value);
        return bytes;
    }
    Nanos now() { return m.clock().now(); }

    peers::GzRadio radio;
    platform::TestMachine m;
    GzProgram p;
    GzLinkProtocol link{p};
};

struct PollCase {
    const char* name;
    std::vector<std::uint8_t> answer;
    bool noEcho;
    bool present;
};

void PrintTo(const PollCase& c, std::ostream* os) { *os << c.name; }

class GzPresencePoll : public ::testing::TestWithParam<PollCase> {};

// Present only for exactly two bytes behind the poll, the second FFh.
TEST_P(GzPresencePoll, JudgesTheAnswer) {
    OpenPort port;
    port.radio.pollAnswer = GetParam().answer;
    port.radio.faults.noEcho = GetParam().noEcho;
    EXPECT_EQ(port.link.pollPresence(), GetParam().present);
    EXPECT_EQ(port.heard(), "6");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, GzPresencePoll,
    ::testing::Values(PollCase{"EchoAndFFh", {0xFF}, false, true}, PollCase{"EchoAndFEh", {0xFE}, false, false},
                      PollCase{"AThirdByte", {0xFF, 0xFF}, false, false}, PollCase{"EchoOnly", {}, false, false},
                      PollCase{"TwoBytesWithoutEcho", {0x00, 0xFF}, true, true},
                      PollCase{"OneByteWithoutEcho", {0xFF}, true, false}),
    [](const ::testing::TestParamInfo<PollCase>& param) { return std::string(param.param.name); });

// Four rounds of collecting, a unit after each, before the poll: bytes waiting then do not
// count, and the poll goes out four units after the start, and half a unit for each byte
// taken.
TEST(GzPresencePollWire, ThrowsAwayWhatWaitsAndSendsThePollFourUnitsIn) {
    OpenPort port;
    std::string stray = "x";  // echoed, and left waiting
    shell::sendSerialBytes(port.p, stray);
    for (int i = 0; i < 10; ++i) port.p.lowLevel.delayUnit();
    const Nanos start = port.now();
    EXPECT_TRUE(port.link.pollPresence());
    ASSERT_EQ(port.radio.heard().size(), 2u);
    const Nanos pollHeard = port.radio.heard()[1].at;
    const Nanos byteTime = 11 * platform::kSecond / 9600;
    const Nanos pauses = 4 * kMillisecond + kMillisecond / 2;
    EXPECT_GE(pollHeard - start, pauses + byteTime);
    EXPECT_LT(pollHeard - start, pauses + byteTime + 200 * platform::kMicrosecond);
}

TEST(GzPresencePollWire, ASilentRadioAClosedPortAndABabblerAreNotDetected) {
    {
        OpenPort port;
        port.radio.faults.silent = true;
        EXPECT_FALSE(port.link.pollPresence());
    }
    {
        OpenPort port;
        port.p.PortOpen = 0;
        EXPECT_FALSE(port.link.pollPresence());
        EXPECT_EQ(port.heard(), "");
    }
    {
        OpenPort port;
        port.radio.faults.babbleAfter = 1;
        EXPECT_FALSE(port.link.pollPresence());
        EXPECT_FALSE(port.link.pollPresence());
    }
}

// A block goes as "W", its number and its two bytes; the read-back comes 70 units and four
// rounds of throwing the echoes away (a unit each) later, as 'R' and the number 2.5 units
// apart, through the driver's word read.
TEST(GzBlockExchanges, WriteAndReadBackOnTheWire) {
    OpenPort port;
    port.radio.storeTime = 60 * kMillisecond;
    port.link.writeBlock(5, 0x12, 0x34);
    const std::optional<shell::BlockBytes> back = port.link.readBack(5);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (shell::BlockBytes{0x12, 0x34}));
    EXPECT_EQ(port.heard(), "W\x05\x12\x34R\x05");
    EXPECT_EQ(port.radio.memory[10], 0x12);
    const auto& heard = port.radio.heard();
    const Nanos byteTime = 11 * platform::kSecond / 9600;
    for (std::size_t i = 1; i < 4; ++i) EXPECT_GE(heard[i].at - heard[i - 1].at, kMillisecond) << i;
    // From the block's last byte to the read-back: the 70 units, four more, the word read's
    // first, and half a unit for each echo thrown away.
    EXPECT_GE(heard[4].at - heard[3].at, 75 * kMillisecond);
    EXPECT_LT(heard[4].at - heard[3].at, 75 * kMillisecond + 2 * kMillisecond + byteTime);
    EXPECT_GE(heard[5].at - heard[4].at, 2500 * platform::kMicrosecond + byteTime);
}

TEST(GzBlockExchanges, ReadGivesTheBlockOrNothingAfterATimeOut) {
    OpenPort port;
    port.radio.memory[126] = 0xAB;
    port.radio.memory[127] = 0xCD;
    EXPECT_EQ(port.link.readBlock(63), (shell::BlockBytes{0xAB, 0xCD}));
    port.radio.faults.dropByte = {2, 1};
    EXPECT_EQ(port.link.readBlock(63), std::nullopt);
    port.radio.faults.silent = true;
    EXPECT_EQ(port.link.readBlock(63), std::nullopt);
}

// A far end that never stops sending leaves no answer to take: the read-back fails as soon as
// its drain gives up.
TEST(GzBlockExchanges, AFarEndThatNeverStopsSendingFailsTheReadBack) {
    OpenPort port;
    port.radio.faults.babbleAfter = 1;
    port.link.writeBlock(0, 1, 2);
    const Nanos start = port.now();
    EXPECT_EQ(port.link.readBack(0), std::nullopt);
    EXPECT_FALSE(port.link.lineStaysQuiet());
    EXPECT_LT(port.now() - start, 2 * platform::kSecond);
    EXPECT_EQ(port.heard().find('R'), std::string::npos);
}

}  // namespace
}  // namespace tavo::gz
