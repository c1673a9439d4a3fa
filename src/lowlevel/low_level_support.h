#pragma once
// The low-level support module of the three programs: the channel page painter (straight into
// video memory), the directory lister, the serial link driver and the calibrated delays. It
// keeps its own state for the whole run.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/machine.h"

namespace tavo::lowlevel {

// Layout codes of paintChannelPage.
namespace layout {
constexpr std::int16_t QdDisplay = 9, QdCheck = 10, VknDisplay = 2, VknCheck = 3, GzDisplay = 7,
                       GzCheck = 8, DirectoryListing = 4;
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

    // Calibrated delays: a unit is 1 ms, half a unit 0.5 ms.
    void calibrateDelayLoop();

    // Pure helpers of the painter.
    static std::uint32_t bcdFromCellValue(float value);
    static std::size_t cellToVideoOffset(int row, int column);
    std::uint16_t detectVideoSegment();

private:
    void putCell(std::uint16_t segment, int row, int column, std::uint8_t character);
    void putText(std::uint16_t segment, int row, int column, const std::string& text);

    platform::Machine& pc_;
    int listerCapacity_;
};

}  // namespace tavo::lowlevel
