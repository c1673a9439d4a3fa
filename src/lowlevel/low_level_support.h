#pragma once
// The low-level support module of the three programs: the channel page painter (straight into
// video memory), the directory lister, the serial link driver and the calibrated delays. It
// keeps its own state for the whole run.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/machine.h"

namespace tavo::lowlevel {

// Layout codes of paintChannelPage.
namespace layout {
constexpr std::int16_t QdDisplay = 9, QdCheck = 10, VknDisplay = 2, VknCheck = 3, GzDisplay = 7,
                       GzCheck = 8, DirectoryListing = 4;
}

// Function codes of runLinkFunction. 5 and 6 are other codes of the read and the write, and 3
// sends a byte and polls once; no program passes these three.
namespace linkFunction {
constexpr std::int16_t Probe = 0, ReadImage = 1, WriteImage = 2, SendAndPoll = 3, ReadWord = 4,
                       ReadImageAlias = 5, WriteImageAlias = 6;
}

class LowLevelSupport {
public:
    LowLevelSupport(platform::Machine& machine, int listerCapacity);

    // A display layout writes one page of the channel table into video memory; a check layout
    // walks every frequency and leaves the number of the first failure (range n, step
    // n + 1000 in layout 10, n + 200 in layouts 3 and 8) in rangeAndResult; layout 4 writes
    // the directory list file. Every layout but 4 writes 0 over the page code. A layout
    // outside this set, or a page code outside -5 to 5, is refused and changes nothing.
    void paintChannelPage(std::int16_t& layoutCode, std::int16_t& rangeAndResult,
                          std::span<const float> cellGrid, std::int16_t& pageCode);
    // The Alpha and DTMF columns of the QD page: 99 tags of 8 characters and 99 digit groups of
    // 4, joined in channel order.
    void paintNameColumns(const std::string& alphaTags, std::int16_t& pageCode,
                          const std::string& dtmfDigits);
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
    // programs 9600 baud 8N2), 1 and 5 read the whole 2048-byte image into buffer, 2 and 6
    // write it, 3 sends the low byte of buffer[0] and polls once, 4 reads the word whose
    // address buffer[0] holds into buffer[0]. The status comes back over the function code:
    // 1 success, 0 failure, kKeyAborted when a key press ended the operation (the key stays
    // in the keyboard buffer); any other code comes back unchanged. A port base of 0 (no
    // such port) is refused with status 0 and no port is touched.
    void runLinkFunction(std::int16_t& functionAndStatus, std::uint16_t portBase,
                         std::span<std::int16_t> buffer);
    static constexpr std::int16_t kKeyAborted = 0xFE;
    // One word read of the GZ radio on the port of the last runLinkFunction call: text[0] is
    // the address byte; text[1] and text[2] get the two bytes, text[3] 0 when both came or 1
    // after a time-out, text[4] 0.
    void readRadioWord(std::string& text);

    // Pure helpers of the painter.
    static std::uint32_t bcdFromCellValue(float value);
    static std::size_t cellToVideoOffset(int row, int column);
    std::uint16_t detectVideoSegment();

private:
    void putCell(std::uint16_t segment, int row, int column, std::uint8_t character);
    void putText(std::uint16_t segment, int row, int column, const std::string& text);

    // Serial link driver.
    struct UartRegisters {
        std::uint16_t receiveBuffer, transmitHolding, interruptEnable, interruptId, lineControl,
            modemControl, lineStatus, modemStatus, divisorHigh, divisorLow;
    };
    void setPortBase(std::uint16_t base);
    std::int16_t probeUart();
    std::optional<std::uint8_t> receiveUartByte();
    void sendUartByte(std::uint8_t byte);
    void printHexByte(std::uint8_t value);
    void printHexDigit(std::uint8_t value);
    void pollOnce() { (void)receiveUartByte(); }
    // Reads until no byte is waiting; false when the far end kept sending.
    [[nodiscard]] bool drainReceived();
    std::optional<std::uint8_t> awaitByte(int& pollsLeft);
    void checkKeyboard();

    // Block transfer protocol of the QD units.
    void selectMemoryBank(std::uint8_t bankCode);
    void endTransfer();
    void readImageBlock(int block);
    void readBlockInSelectedBank(int block);
    std::int16_t readImageBlocks(std::span<std::int16_t> image);
    std::int16_t writeImageBlocks(std::span<const std::int16_t> image);
    std::int16_t readMemoryWord(std::int16_t& addressAndWord);
    void fillProgressStrip(int cells);
    void putStripCell(std::uint8_t character, std::uint8_t attribute);

    void waitFor(platform::Nanos duration);

    platform::Machine& pc_;
    int listerCapacity_;

    bool delaysReady_ = false;
    UartRegisters uart_{};
    std::uint8_t linkErrorFlag_ = 0;
    std::uint8_t keyAbortFlag_ = 0;
    std::array<std::uint8_t, 8> blockBuffer_{};
    int nextStripCell_ = 0;
};

}  // namespace tavo::lowlevel
