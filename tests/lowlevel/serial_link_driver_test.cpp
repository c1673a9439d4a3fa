// The link driver's own functions against a simulated QD unit in virtual time: the probe,
// codes it does not have, the single byte.
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <vector>

#include "peers/qd_unit.h"
#include "support/unit_on_com1.h"

namespace tavo::lowlevel {
namespace {

using platform::kMillisecond;
using support::kCom1;
using support::values;
using Link = support::UnitOnCom1<peers::QdUnit>;

TEST(UartProbe, ProgramsTheLineAndLeavesLoopbackAndDtrOff) {
    Link link;
    EXPECT_EQ(link.line->settings().baud, 9600);
    EXPECT_EQ(link.line->settings().dataBits, 8);
    EXPECT_EQ(link.line->settings().parity, 'N');
    EXPECT_EQ(link.line->settings().stopBits, 2);
    EXPECT_FALSE(link.line->dtr());
    EXPECT_TRUE(link.unit.heard().empty());  // the test byte stays inside the UART
    EXPECT_EQ(link.machine.inp(kCom1 + 4) & 0x11, 0);
    EXPECT_EQ(link.machine.row(1).substr(0, 2), "  ");
}

TEST(UartProbe, FailsTwentyTimesAtStepZeroWhereNoUartAnswers) {
    platform::TestMachineOptions o;
    o.com1Factory = [](platform::Clock&) { return nullptr; };
    platform::TestMachine machine(std::move(o));
    LowLevelSupport driver(machine, 350);
    driver.calibrateDelayLoop();
    std::vector<std::int16_t> buffer(2048);
    std::int16_t status = 0;
    driver.runLinkFunction(status, kCom1, buffer);
    EXPECT_EQ(status, 0);
    std::string twentyZeros;
    for (int i = 0; i < 20; ++i) twentyZeros += "00";
    EXPECT_EQ(machine.row(1).substr(0, 40), twentyZeros);
}

TEST(UartProbe, BaseZeroIsRefusedWithoutTouchingAnyPort) {
    Link link;
    link.machine.screen().cls();
    for (int function : {0, 1, 2, 3, 4}) EXPECT_EQ(link.run(static_cast<std::int16_t>(function), 0), 0) << function;
    EXPECT_TRUE(link.unit.heard().empty());
    EXPECT_EQ(link.machine.row(1), std::string(80, ' '));
}

TEST(UartProbe, BytesLeftWaitingFailAnAttemptAtStepFour) {
    Link link;
    for (int i = 0; i < 15; ++i) link.line->send('x', link.machine.clock().now());
    link.machine.virtualClock().advance(100 * kMillisecond);
    (void)link.machine.inp(kCom1 + 5);  // the bytes are in the UART now
    link.machine.screen().cls();
    EXPECT_EQ(link.run(0), 1);
    EXPECT_EQ(link.machine.row(1).substr(0, 4), "04  ");
}

TEST(LinkFunction, UnknownCodesComeBackAndCodeThreeSendsOneByte) {
    Link link;
    EXPECT_EQ(link.run(7), 7);
    EXPECT_EQ(link.run(-1), -1);
    link.image[0] = 0x145;
    EXPECT_EQ(link.run(3), 3);
    EXPECT_EQ(values(link.unit.heard()), std::vector<std::uint8_t>{0x45});
}

// A protocol that notes the codes it is handed, has only code 2 (a failure), and looks for a
// key as the transfers do.
struct NotingProtocol : LinkProtocol {
    explicit NotingProtocol(LowLevelSupport& driver) : link(driver) {}
    std::optional<std::int16_t> run(std::int16_t function, std::span<std::int16_t>) override {
        codes.push_back(function);
        link.checkKeyboard();
        return function == 2 ? std::optional<std::int16_t>(0) : std::nullopt;
    }
    LowLevelSupport& link;
    std::vector<std::int16_t> codes;
};

TEST(LinkFunction, TheCodesBesideTheDriversOwnGoToThePluggedInProtocol) {
    Link link;
    EXPECT_EQ(link.run(2), 2);  // no protocol yet: a code nobody has
    NotingProtocol protocol(link.driver);
    link.driver.plugIn(protocol);
    EXPECT_EQ(link.run(2), 0);
    EXPECT_EQ(link.run(5), 5);
    EXPECT_EQ(link.run(7), 7);
    EXPECT_EQ(link.run(-1), -1);
    EXPECT_EQ(link.run(3), 3);
    EXPECT_EQ(link.run(0), 1);
    EXPECT_EQ(protocol.codes, (std::vector<std::int16_t>{2, 5}));
    EXPECT_EQ(link.run(4, 0), 0);  // no port: refused before the protocol
    EXPECT_EQ(protocol.codes.size(), 2u);
    link.machine.keys().type("x");
    link.machine.virtualClock().advance(kMillisecond);
    EXPECT_EQ(link.run(2), LowLevelSupport::kKeyAborted);
    EXPECT_TRUE(link.machine.keyWaiting());
}

}  // namespace
}  // namespace tavo::lowlevel
