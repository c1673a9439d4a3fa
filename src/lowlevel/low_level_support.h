#pragma once
// The low-level support module of the three programs: the channel page painter (straight into
// video memory), the directory lister, the serial link driver and the calibrated delays. It
// keeps its own state for the whole run.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "lowlevel/channel_page.h"
#include "lowlevel/link_protocol.h"
#include "platform/machine.h"

namespace tavo::lowlevel {

// Function codes of runLinkFunction that the driver runs itself: the probe, and a byte sent
// with one poll after it, which no program passes. Every other code of 1 to 6 is the plugged-in
// protocol's.
namespace linkFunction {
constexpr std::int16_t Probe = 0, SendAndPoll = 3, Last = 6;
}

class LowLevelSupport {
public:
    LowLevelSupport(platform::Machine& machine, int listerCapacity);

    // A display layout writes the page of the page code (-5 to 5, not 0) into video memory and
    // 0 over the result; a check layout walks every frequency of every page and leaves the
    // number of the first failure there (a range failure n, a step failure n + the shape's
    // step offset; 0 when all pass). Both write 0 over the page code. A display with a page code
    // outside -5 to 5, or 0, is refused and changes nothing.
    void paintChannelPage(const ChannelPageLayout& layout, std::int16_t& result,
                          std::span<const float> cellGrid, std::int16_t& pageCode);
    // The tag and digit columns beside the page of the page code: one tag and one digit group
    // per channel of the shape, joined in channel order.
    void paintNameColumns(const ChannelPageShape& shape, const NameColumns& names, const std::string& tags,
                          std::int16_t& pageCode, const std::string& digits);
    // Writes "DIRTEMP1.$$$": 16-byte entries of the current directory's files, '+' when the
    // capacity ran out, '*', in 128-byte records.
    void writeDirectoryListFile();
    // One entry: the base name padded to 9 bytes, the extension to 3, the size low byte first.
    static std::array<std::uint8_t, 16> formatDirectoryEntry(const std::string& name, std::uint32_t size);

    // Calibrated delays, measured on the machine's monotonic clock: a unit is 1 ms and half a
    // unit 0.5 ms on any machine. The calibration only marks the delays ready; a delay asked
    // for before it is a fault of the program.
    void calibrateDelayLoop();
    void delayUnit();
    void delayHalfUnit();
    enum class Delay { Unit, HalfUnit };
    void delay(Delay length) { length == Delay::Unit ? delayUnit() : delayHalfUnit(); }
    // The polls of the line status at lineStatusPort that would find nothing, each followed by
    // the delay, passed in one wait (Machine::skipQuietPolls): how many, at most `most`;
    // unitsThen delay units more that follow the last of them are waited for in that wait.
    int skipQuietPolls(std::uint16_t lineStatusPort, Delay after, int most, int unitsThen = 0);

    // The serial link driver on a polled 8250 at portBase. Function 0 probes the UART (and
    // programs 9600 baud 8N2), 3 sends the low byte of buffer[0] and polls once; every other
    // code goes to the plugged-in protocol. The status comes back over the function code:
    // 1 success, 0 failure, kKeyAborted when a key press ended the operation (the key stays
    // in the keyboard buffer); a code that neither the driver nor the protocol has comes back
    // unchanged. A port base of 0 (no such port) is refused with status 0 and no port is
    // touched.
    void runLinkFunction(std::int16_t& functionAndStatus, std::uint16_t portBase,
                         std::span<std::int16_t> buffer);
    static constexpr std::int16_t kKeyAborted = 0xFE;
    // The protocol of the program's units; it must outlive the driver's use of it.
    void plugIn(LinkProtocol& protocol) { protocol_ = &protocol; }

    // What a protocol works with, on the port of the last runLinkFunction call: one poll of
    // the line status (a byte with a line error marks the link failed and waits for the next
    // poll), a byte sent and shifted out, the polls of a wait for a byte counted down in
    // pollsLeft, the key check that marks the operation aborted (the key stays), and the
    // link's failure mark that the protocol clears and tests around each attempt.
    std::optional<std::uint8_t> receiveUartByte();
    void sendUartByte(std::uint8_t byte);
    void pollOnce() { (void)receiveUartByte(); }
    // Reads until no byte is waiting; false when the far end kept sending.
    [[nodiscard]] bool drainReceived();
    std::optional<std::uint8_t> awaitByte(int& pollsLeft);
    // The polls a wait for a byte of a unit's reply is given.
    static constexpr int kReplyPolls = 8192;
    // A read request: the command byte, the pauses the unit takes to answer it, a drain of
    // what it echoed, then the address byte and half a unit for its echo to start. False, with
    // the address not sent, when the far end kept sending.
    [[nodiscard]] bool sendReadRequest(std::uint8_t command, std::uint8_t address);
    void checkKeyboard();
    bool keyAborted() const { return keyAbortFlag_ != 0; }
    // A key that comes once the transfer is complete and verified is left for the menu.
    void forgetKeyAbort() { keyAbortFlag_ = 0; }
    bool linkFailed() const { return linkErrorFlag_ != 0; }
    void markLinkFailed() { linkErrorFlag_ = 1; }
    void clearLinkFailure() { linkErrorFlag_ = 0; }
    // False until a call has set up a port.
    bool portSetUp() const { return uart_.lineStatus != 0; }

    // Pure helpers of the painter.
    static std::uint32_t bcdFromCellValue(float value);
    static std::size_t cellToVideoOffset(int row, int column);
    std::uint16_t detectVideoSegment();

private:
    void putCell(std::uint16_t segment, int row, int column, std::uint8_t character);
    void putText(std::uint16_t segment, int row, int column, const std::string& text);
    void paintPage(const ChannelPageShape& shape, std::int16_t pageCode, std::span<const float> cellGrid);
    int checkFrequencies(const ChannelPageLayout& layout, std::span<const float> cellGrid);

    // Serial link driver.
    struct UartRegisters {
        std::uint16_t receiveBuffer, transmitHolding, interruptEnable, interruptId, lineControl,
            modemControl, lineStatus, modemStatus, divisorHigh, divisorLow;
    };
    void setPortBase(std::uint16_t base);
    std::int16_t probeUart();
    void printHexByte(std::uint8_t value);
    void printHexDigit(std::uint8_t value);

    void waitFor(platform::Nanos duration);

    platform::Machine& pc_;
    int listerCapacity_;

    bool delaysReady_ = false;
    UartRegisters uart_{};
    std::uint8_t linkErrorFlag_ = 0;
    std::uint8_t keyAbortFlag_ = 0;
    LinkProtocol* protocol_ = nullptr;
};

}  // namespace tavo::lowlevel
