/*
 * Drives the UART model through its registers, as a serial driver would, and checks both what the
 * registers read back and what reaches the device behind it. Register writes go into the model,
 * which passes bytes, line settings and modem lines to a fake backend that records them; received
 * bytes take the opposite way from the fake's queue. Time comes from a manual clock, so byte times
 * can be tested to the nanosecond. A register offset can mean two things: while bit 7 of the line
 * control is set, the data and interrupt enable offsets hold the divisor.
 */
#include "platform/uart8250.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

#include "platform/manual_clock.h"

namespace tavo::platform {
namespace {

using testing::ManualClock;
using U = Uart8250;

// 9600 baud, 8 data bits, no parity, 2 stop bits: 11 bits.
constexpr Nanos k8N2ByteTime = 1'145'833;

// Records each call without merging repeats, so a test that counts entries sees exactly how often
// the model called. Received bytes leave the queue for good once fetched, and an empty queue means
// nothing has arrived.
class FakeBackend final : public SerialBackend {
public:
    bool present() override { return isPresent; }
    void transmit(std::uint8_t byte, Nanos wireDoneAt) override { sent.push_back({byte, wireDoneAt}); }
    void setLineSettings(const LineSettings& s) override { settings.push_back(s); }
    void setModemLines(bool dtr, bool rts) override { modemLines.push_back({dtr, rts}); }
    std::optional<ReceivedByte> receive() override {
        if (incoming.empty()) return std::nullopt;
        ReceivedByte b = incoming.front();
        incoming.pop_front();
        return b;
    }
    std::uint8_t modemStatus() override { return 0x30; }

    bool isPresent = true;
    std::deque<ReceivedByte> incoming;
    std::vector<std::pair<std::uint8_t, Nanos>> sent;
    std::vector<LineSettings> settings;
    std::vector<std::pair<bool, bool>> modemLines;
};

// The UART owns the backend; `fake` is only a view of it and is valid as long as `uart` lives. The
// members' order matters: `fake` must be set before `uart` takes it over, and `clock` must outlive
// the UART, which holds on to it and signs off its wake source at the end.
struct Rig {
    explicit Rig(Nanos pollCost = 0, bool present = true)
        : fake(new FakeBackend), uart(clock, std::unique_ptr<SerialBackend>(fake), pollCost) {
        fake->isPresent = present;
    }
    // What the link driver programs: 9600 baud, 8N2, interrupts off.
    void program9600_8N2() {
        uart.write(U::InterruptEnable, 0x00);
        uart.write(U::LineControl, 0x80);
        // With the divisor latch open this is the divisor's high byte, and the data write after it
        // the low byte: 0x000C is 12, and 115200 / 12 gives 9600 baud.
        uart.write(U::InterruptEnable, 0x00);
        uart.write(U::Data, 0x0C);
        // Clears the latch bit as well, so the data offset reaches the transmitter again. The low
        // bits 0x07 mean 8 data bits, no parity and 2 stop bits.
        uart.write(U::LineControl, 0x07);
    }
    ManualClock clock;
    FakeBackend* fake;
    Uart8250 uart;
};

TEST(Uart8250, ProbeSequenceProgramsTheLineAndLoopsBackInsideTheModel) {
    Rig rig;
    auto& uart = rig.uart;
    uart.write(U::InterruptEnable, 0x00);
    uart.write(U::LineControl, 0x80);
    EXPECT_EQ(uart.read(U::LineControl), 0x80);
    uart.write(U::InterruptEnable, 0x00);  // divisor latch high
    EXPECT_EQ(uart.read(U::InterruptEnable), 0x00);
    uart.write(U::Data, 0x0C);  // divisor latch low
    EXPECT_EQ(uart.read(U::Data), 0x0C);
    uart.write(U::LineControl, 0x07);
    EXPECT_EQ(uart.read(U::LineControl), 0x07);
    ASSERT_FALSE(rig.fake->settings.empty());
    EXPECT_EQ(rig.fake->settings.back(), (LineSettings{9600, 8, 'N', 2}));

    // A stale byte already in the receiver: the ten reads of the probe drain it.
    rig.fake->incoming.push_back({'x'});
    // This status read fetches 'x' from the backend, so the byte already sits in the receiver when
    // loopback begins.
    EXPECT_NE(uart.read(U::LineStatus) & U::kDataReady, 0);
    uart.write(U::ModemControl, uart.read(U::ModemControl) | U::kLoopback);
    rig.fake->incoming.push_back({'y'});  // the wire does not reach a receiver in loopback
    for (int i = 0; i < 10; ++i) uart.read(U::Data);
    EXPECT_EQ(uart.read(U::LineStatus) & U::kDataReady, 0);

    uart.write(U::Data, 'T');
    // A looped byte takes as long as one on the wire: one nanosecond before the full 11 bits it
    // must not be there yet.
    rig.clock.advance(k8N2ByteTime - 1);
    EXPECT_EQ(uart.read(U::LineStatus) & U::kDataReady, 0);
    rig.clock.advance(1);
    EXPECT_NE(uart.read(U::LineStatus) & U::kDataReady, 0);
    EXPECT_EQ(uart.read(U::Data), 'T');
    EXPECT_EQ(uart.read(U::LineStatus) & U::kDataReady, 0);
    // 'T' came back without the device seeing it, and its modem lines were left alone during
    // loopback.
    EXPECT_TRUE(rig.fake->sent.empty());
    EXPECT_TRUE(rig.fake->modemLines.empty());

    uart.write(U::ModemControl, static_cast<std::uint8_t>(uart.read(U::ModemControl) & ~U::kLoopback));
    uart.write(U::ModemControl, static_cast<std::uint8_t>(uart.read(U::ModemControl) & ~0x01));
    ASSERT_FALSE(rig.fake->modemLines.empty());
    EXPECT_EQ(rig.fake->modemLines.back(), std::make_pair(false, false));
}

TEST(Uart8250, PortWithoutDeviceFloats) {
    Rig rig(0, /*present=*/false);
    rig.program9600_8N2();
    rig.uart.write(U::ModemControl, 0x13);
    rig.uart.write(U::Data, 'T');
    // With no device the whole port reads as 0xFF, and the writes above must not reach the backend
    // either.
    for (int offset = 0; offset < 8; ++offset) EXPECT_EQ(rig.uart.read(offset), 0xFF) << offset;
    EXPECT_TRUE(rig.fake->settings.empty());
    EXPECT_TRUE(rig.fake->modemLines.empty());
    EXPECT_TRUE(rig.fake->sent.empty());
}

TEST(Uart8250, RegistersReadBackWhatWasWritten) {
    Rig rig;
    auto& uart = rig.uart;
    uart.write(U::Scratch, 0x5A);
    uart.write(U::InterruptEnable, 0xFF);
    uart.write(U::ModemControl, 0xFF);
    uart.write(U::LineControl, 0x80);
    uart.write(U::Data, 0x34);
    // The latch is open, so this sets the divisor's high byte and must leave the interrupt enable
    // value written earlier untouched.
    uart.write(U::InterruptEnable, 0x12);
    EXPECT_EQ(uart.read(U::Data), 0x34);
    EXPECT_EQ(uart.read(U::InterruptEnable), 0x12);
    uart.write(U::LineControl, 0x03);
    // Only the low four bits of interrupt enable are kept, and below only the low five of modem
    // control, so 0xFF reads back as 0x0F and 0x1F.
    EXPECT_EQ(uart.read(U::InterruptEnable), 0x0F);
    EXPECT_EQ(uart.read(U::ModemControl), 0x1F);
    EXPECT_EQ(uart.read(U::Scratch), 0x5A);
    EXPECT_EQ(uart.read(U::InterruptId), 0x01);
    // The divisor 0x1234 is 4660, and the integer division rounds 24.7 down to 24 baud.
    EXPECT_EQ(rig.fake->settings.back(), (LineSettings{115200 / 0x1234, 8, 'N', 1}));
}

TEST(Uart8250, LineControlBecomesLineSettings) {
    struct Case {
        std::uint16_t divisor;
        std::uint8_t lineControl;
        LineSettings expected;
    };
    // Bits 0 and 1 give the data bits less five, bit 2 a second stop bit, bit 3 turns parity on,
    // bit 4 makes it even and bit 5 makes it fixed. 0x1B is thus 8E1 and 0x0A is 7O1; 0x2B and
    // 0x3B give mark and space.
    const Case cases[] = {
        {12, 0x03, {9600, 8, 'N', 1}},   {12, 0x07, {9600, 8, 'N', 2}},
        {1, 0x1B, {115200, 8, 'E', 1}},  {384, 0x0A, {300, 7, 'O', 1}},
        {12, 0x2B, {9600, 8, 'M', 1}},   {12, 0x3B, {9600, 8, 'S', 1}},
        {12, 0x04, {9600, 5, 'N', 2}},   {6, 0x05, {19200, 6, 'N', 2}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.uart.write(U::LineControl, 0x80);
        rig.uart.write(U::Data, static_cast<std::uint8_t>(c.divisor & 0xFF));
        rig.uart.write(U::InterruptEnable, static_cast<std::uint8_t>(c.divisor >> 8));
        rig.uart.write(U::LineControl, c.lineControl);
        ASSERT_FALSE(rig.fake->settings.empty());
        // Only the last entry counts: the divisor is written in two halves, so settings for a
        // half-written one may come before it.
        EXPECT_EQ(rig.fake->settings.back(), c.expected) << int(c.lineControl);
    }
}

TEST(Uart8250, LineSettingsAreSentOnlyWhenTheyChangeAndNeverForDivisorZero) {
    Rig rig;
    rig.uart.write(U::LineControl, 0x87);  // divisor still 0: no line
    EXPECT_TRUE(rig.fake->settings.empty());
    rig.uart.write(U::Data, 0x0C);
    rig.uart.write(U::LineControl, 0x07);  // only DLAB changed
    rig.uart.write(U::LineControl, 0x07);
    // One entry for four writes: the latch bit is no part of the line settings, and the repeated
    // write changes nothing.
    EXPECT_EQ(rig.fake->settings.size(), 1u);
}

TEST(Uart8250, DtrAndRtsReachTheDeviceWhenTheyChange) {
    Rig rig;
    rig.uart.write(U::ModemControl, 0x03);
    rig.uart.write(U::ModemControl, 0x0B);  // OUT2 only: the device's lines stay
    rig.uart.write(U::ModemControl, 0x0A);
    using P = std::pair<bool, bool>;
    // 0x0A drops bit 0 (DTR) but keeps bit 1 (RTS), hence the second entry {false, true}.
    EXPECT_EQ(rig.fake->modemLines, (std::vector<P>{{true, true}, {false, true}}));
}

TEST(Uart8250, LoopbackModemStatusMirrorsModemControl) {
    Rig rig;
    EXPECT_EQ(rig.uart.read(U::ModemStatus), 0x30);  // the device's own
    // In loopback the outputs feed the inputs: DTR shows as DSR (0x20), RTS as CTS (0x10), OUT1 as
    // RI (0x40) and OUT2 as DCD (0x80). The low four bits, which report changes, stay 0 here.
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {
        {0x10, 0x00}, {0x11, 0x20}, {0x12, 0x10}, {0x14, 0x40}, {0x18, 0x80}, {0x1F, 0xF0}};
    for (auto [modemControl, modemStatus] : cases) {
        rig.uart.write(U::ModemControl, modemControl);
        EXPECT_EQ(rig.uart.read(U::ModemStatus), modemStatus) << int(modemControl);
    }
    EXPECT_TRUE(rig.fake->modemLines.empty());
}

TEST(Uart8250, LineErrorIsShownOnceAndTheByteFollows) {
    struct Case {
        ReceivedByte byte;
        std::uint8_t errorBits;
    };
    const Case cases[] = {
        {{0x41, true, false, false, false}, U::kOverrun},
        {{0x41, false, true, false, false}, U::kParityError},
        {{0x41, false, false, true, false}, U::kFramingError},
        {{0x00, false, false, true, true}, U::kFramingError | U::kBreak},
    };
    constexpr std::uint8_t kIdle = U::kThrEmpty | U::kTransmitterEmpty;
    for (const Case& c : cases) {
        Rig rig;
        rig.fake->incoming = {c.byte, {0x42}};
        EXPECT_EQ(rig.uart.read(U::LineStatus), kIdle | U::kDataReady | c.errorBits);
        // Reading the status clears the error but not the byte, so a driver that needs the error
        // must keep it from the first read.
        EXPECT_EQ(rig.uart.read(U::LineStatus), kIdle | U::kDataReady);
        EXPECT_EQ(rig.uart.read(U::Data), c.byte.value);
        EXPECT_EQ(rig.uart.read(U::LineStatus), kIdle | U::kDataReady);
        EXPECT_EQ(rig.uart.read(U::Data), 0x42);
        EXPECT_EQ(rig.uart.read(U::LineStatus), kIdle);
        EXPECT_EQ(rig.uart.read(U::Data), 0x42) << "an empty buffer reads the last byte again";
    }
}

TEST(Uart8250, FullReceiveFifoDropsTheNewestAndReportsOverrunOnce) {
    Rig rig;
    // The FIFO holds 4096 bytes, so of these 4097 and the 0xEE after them the last two are lost.
    // The first status read empties the backend's whole queue, and both losses show as one
    // overrun.
    for (int i = 0; i < 4097; ++i) rig.fake->incoming.push_back({static_cast<std::uint8_t>(i)});
    rig.fake->incoming.push_back({0xEE});
    EXPECT_NE(rig.uart.read(U::LineStatus) & U::kOverrun, 0);
    EXPECT_EQ(rig.uart.read(U::LineStatus) & U::kOverrun, 0);
    int received = 0;
    std::uint8_t last = 0;
    while (rig.uart.read(U::LineStatus) & U::kDataReady) {
        last = rig.uart.read(U::Data);
        ++received;
    }
    EXPECT_EQ(received, 4096);
    EXPECT_EQ(last, static_cast<std::uint8_t>(4095));
}

TEST(Uart8250, TransmitterFollowsTheByteTime) {
    Rig rig;
    rig.program9600_8N2();
    auto status = [&] { return rig.uart.read(U::LineStatus) & (U::kThrEmpty | U::kTransmitterEmpty); };
    // Starts away from zero, so that a finishing time counted from the start of the clock instead
    // of the write would show.
    rig.clock.advance(1000);
    rig.uart.write(U::Data, 'A');
    EXPECT_EQ(status(), U::kThrEmpty);  // straight into the shift register
    rig.uart.write(U::Data, 'B');       // waits in the holding register
    EXPECT_EQ(status(), 0);
    rig.clock.advance(k8N2ByteTime - 1);
    EXPECT_EQ(status(), 0);
    // 'A' has left the wire and 'B' moves into the shift register: the holding register is free,
    // but the transmitter is still busy.
    rig.clock.advance(1);
    EXPECT_EQ(status(), U::kThrEmpty);
    rig.clock.advance(k8N2ByteTime - 1);
    EXPECT_EQ(status(), U::kThrEmpty);
    rig.clock.advance(1);
    EXPECT_EQ(status(), U::kThrEmpty | U::kTransmitterEmpty);

    using P = std::pair<std::uint8_t, Nanos>;
    // The backend is given the time each byte ends on the wire, not the time of the write. 'B'
    // follows 'A' without a gap, so its time is 1000 plus two byte times.
    EXPECT_EQ(rig.fake->sent,
              (std::vector<P>{{'A', 1000 + k8N2ByteTime}, {'B', 1000 + 2 * k8N2ByteTime}}));
}

TEST(Uart8250, OnlyEmptyOrBusyLineStatusReadsCostTime) {
    // One poll pays exactly one debt payment, so time moves by one poll cost per costly read.
    constexpr Nanos kCost = Clock::kDebtPayment;
    Rig rig(kCost);
    rig.program9600_8N2();
    auto elapsed = [&](auto access) {
        const Nanos before = rig.clock.now();
        access();
        return rig.clock.now() - before;
    };
    auto lineStatus = [&] { rig.uart.read(U::LineStatus); };

    // A driver waiting in a loop reads this register over and over; the cost moves time on, so the
    // wait can end.
    EXPECT_EQ(elapsed(lineStatus), kCost);  // nothing waiting
    rig.fake->incoming = {{'a'}, {'b'}};
    EXPECT_EQ(elapsed(lineStatus), 0);  // a byte waits, transmitter idle
    rig.uart.write(U::Data, 'x');
    EXPECT_EQ(elapsed(lineStatus), kCost);  // a byte waits, but the transmitter is busy
    // Offset 5 is left out because it is the line status itself, the one register whose reads can
    // cost time.
    for (int offset : {0, 1, 2, 3, 4, 6, 7})
        EXPECT_EQ(elapsed([&] { rig.uart.read(offset); }), 0) << offset;
}

TEST(Uart8250, CountsActivityAndWatchesTheBackend) {
    ManualClock clock;
    {
        auto* fake = new FakeBackend;
        Uart8250 uart(clock, std::unique_ptr<SerialBackend>(fake), 0);
        // The UART registers its backend with the clock. The inner block ends its life, after
        // which the clock must no longer hold a pointer to the deleted backend.
        EXPECT_EQ(clock.wakeSources(), std::vector<WakeSource*>{fake});
        fake->incoming = {{'a'}};
        const auto before = uart.activity();
        uart.write(U::Data, 'x');
        uart.read(U::Data);
        uart.read(U::Data);  // nothing left: no activity
        EXPECT_EQ(uart.activity(), before + 2);
    }
    EXPECT_TRUE(clock.wakeSources().empty());
}

}  // namespace
}  // namespace tavo::platform
