// The channel page painter: a page of the channel table straight into text video memory,
// or, for a check layout, the walk over every frequency against the band of the radio range.
// The caller hands in the page's shape and the band; the painter knows cells, not radios.
#include <cstdio>
#include <string>

#include "lowlevel/low_level_support.h"

namespace tavo::lowlevel {

namespace {

// A row past the last channel shows this many blanks from column 1 in place of its number.
constexpr int kBlankNumberCells = 7;

bool validPageCode(std::int16_t pageCode) { return pageCode != 0 && pageCode >= -5 && pageCode <= 5; }

int firstChannelOfPage(const ChannelPageShape& shape, int page) { return shape.rowsPerPage() * (page - 1) + 1; }

// A cell beyond the grid handed in reads as 0.
float cellOfPage(const ChannelPageShape& shape, std::span<const float> cellGrid, std::size_t gridColumn, int channel) {
    const std::size_t index = gridColumn * static_cast<std::size_t>(shape.channels) + static_cast<std::size_t>(channel);
    return index < cellGrid.size() ? cellGrid[index] : 0.0f;
}

std::string formatCell(CellFormat format, std::uint32_t bcd) {
    char text[16];
    switch (format) {
    case CellFormat::Frequency:
        if (bcd == 0) return "  None  ";
        std::snprintf(text, sizeof text, "%03u.%04u", bcd / 10000, bcd % 10000);
        return text;
    case CellFormat::ThreeDigitCode:
        std::snprintf(text, sizeof text, "%03u", bcd % 1000);
        return text;
    case CellFormat::BlankAndTwoDigits:
        std::snprintf(text, sizeof text, " %02u", bcd % 100);
        return text;
    case CellFormat::HighLow: return bcd % 100 == 0 ? "H" : "L";
    case CellFormat::YesNo: return bcd % 100 == 0 ? "N" : "Y";
    }
    return "";
}

std::string blankCell(CellFormat format) {
    return std::string(format == CellFormat::Frequency ? 8 : 3, ' ');
}

// The last three digits, with their leading zeros, are all that a step looks at.
bool onStep(ChannelStep step, std::uint32_t bcd) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03u", bcd % 1000);
    return onChannelStep(step, digits);
}

// 0 when the frequency passes, else its number n for a range failure or n + the step offset.
int frequencyFailure(const ChannelPageLayout& layout, std::uint32_t bcd, int number) {
    if (!layout.band || bcd < layout.band->limits.lowest || bcd > layout.band->limits.highest) return number;
    return onStep(layout.band->step, bcd) ? 0 : number + layout.shape.stepFailureOffset;
}

}  // namespace

LowLevelSupport::LowLevelSupport(platform::Machine& machine, int listerCapacity)
    : pc_(machine), listerCapacity_(listerCapacity) {}

std::uint32_t LowLevelSupport::bcdFromCellValue(float value) {
    // Cells hold whole 100-Hz counts; a fraction is cut, 0 < v < 2 counts as 1, and anything
    // beyond the 24 bits a single-precision mantissa holds exactly counts as 0. Only the seven
    // lowest digits take part.
    if (!(value > 0.0f) || value >= 16777216.0f) return 0;
    if (value < 2.0f) return 1;
    return static_cast<std::uint32_t>(value) % 10000000u;
}

std::size_t LowLevelSupport::cellToVideoOffset(int row, int column) {
    return static_cast<std::size_t>((row - 1) * 160 + (column - 1) * 2);
}

std::uint16_t LowLevelSupport::detectVideoSegment() {
    const std::uint8_t equipment =
        pc_.peek(platform::Machine::kBiosSegment, platform::BiosDataArea::kEquipment);
    return (equipment & 0x10) ? platform::Machine::kMonoVideoSegment
                              : platform::Machine::kColourVideoSegment;
}

void LowLevelSupport::putCell(std::uint16_t segment, int row, int column, std::uint8_t character) {
    const std::size_t offset = cellToVideoOffset(row, column);
    pc_.poke(segment, static_cast<std::uint16_t>(offset), character);
    pc_.poke(segment, static_cast<std::uint16_t>(offset + 1), 0x07);
}

void LowLevelSupport::putText(std::uint16_t segment, int row, int column, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        putCell(segment, row, column + static_cast<int>(i), static_cast<std::uint8_t>(text[i]));
}

void LowLevelSupport::paintChannelPage(const ChannelPageLayout& layout, std::int16_t& result,
                                       std::span<const float> cellGrid, std::int16_t& pageCode) {
    if (layout.checks) {
        result = static_cast<std::int16_t>(checkFrequencies(layout, cellGrid));
    } else {
        if (!validPageCode(pageCode)) return;
        paintPage(layout.shape, pageCode, cellGrid);
        result = 0;
    }
    pageCode = 0;
}

void LowLevelSupport::paintPage(const ChannelPageShape& shape, std::int16_t pageCode,
                                std::span<const float> cellGrid) {
    const std::uint16_t segment = detectVideoSegment();
    const int firstChannel = firstChannelOfPage(shape, pageCode < 0 ? -pageCode : pageCode);
    const int numberColumn = pageCode < 0 ? 1 : 2;
    for (int r = 0; r < shape.rowsPerPage(); ++r) {
        const int channel = firstChannel + r;
        if (channel > shape.channels) {
            putText(segment, shape.firstRow + r, 1, std::string(kBlankNumberCells, ' '));
        } else {
            char number[8];
            std::snprintf(number, sizeof number, "%02d", channel % 100);
            putText(segment, shape.firstRow + r, numberColumn, number);
        }
    }
    for (std::size_t c = 0; c < shape.columns.size(); ++c) {
        const PageColumn& column = shape.columns[c];
        for (int r = 0; r < shape.rowsPerPage(); ++r) {
            const int channel = firstChannel + r;
            const std::string text =
                channel <= shape.channels
                    ? formatCell(column.format, bcdFromCellValue(cellOfPage(shape, cellGrid, c, channel)))
                    : blankCell(column.format);
            putText(segment, shape.firstRow + r, column.screenColumn, text);
        }
    }
}

// Every frequency cell of every page takes the next number, page by page and column by
// column; an unprogrammed cell and a row past the last channel are numbered but not tested.
int LowLevelSupport::checkFrequencies(const ChannelPageLayout& layout, std::span<const float> cellGrid) {
    const ChannelPageShape& shape = layout.shape;
    int number = 0;
    int failure = 0;
    for (int page = 1; page <= shape.pages(); ++page) {
        const int firstChannel = firstChannelOfPage(shape, page);
        for (std::size_t c = 0; c < shape.columns.size(); ++c) {
            if (shape.columns[c].format != CellFormat::Frequency) continue;
            for (int r = 0; r < shape.rowsPerPage(); ++r) {
                const int channel = firstChannel + r;
                ++number;
                if (channel > shape.channels || failure != 0) continue;
                const std::uint32_t f = bcdFromCellValue(cellOfPage(shape, cellGrid, c, channel));
                if (f != 0) failure = frequencyFailure(layout, f, number);
            }
        }
    }
    return failure;
}

void LowLevelSupport::paintNameColumns(const ChannelPageShape& shape, const NameColumns& names,
                                       const std::string& tags, std::int16_t& pageCode, const std::string& digits) {
    if (!validPageCode(pageCode)) return;
    const std::uint16_t segment = detectVideoSegment();
    const int firstChannel = firstChannelOfPage(shape, pageCode < 0 ? -pageCode : pageCode);
    const int tagColumn = pageCode < 0 ? names.tagColumn.negative : names.tagColumn.positive;
    const int digitsColumn = pageCode < 0 ? names.digitsColumn.negative : names.digitsColumn.positive;
    auto piece = [](const std::string& joined, int channel, int width) {
        const std::size_t start = static_cast<std::size_t>((channel - 1) * width);
        std::string text = start < joined.size() ? joined.substr(start, static_cast<std::size_t>(width)) : std::string();
        text.resize(static_cast<std::size_t>(width), ' ');
        return text;
    };
    for (int r = 0; r < shape.rowsPerPage(); ++r) {
        const int channel = firstChannel + r;
        const int row = shape.firstRow + r;
        if (channel > shape.channels) {
            putText(segment, row, tagColumn, std::string(static_cast<std::size_t>(names.tagWidth + 2), ' '));
            putText(segment, row, digitsColumn, std::string(static_cast<std::size_t>(names.digitsWidth), ' '));
            continue;
        }
        putText(segment, row, tagColumn, "-" + piece(tags, channel, names.tagWidth) + "-");
        putText(segment, row, digitsColumn, piece(digits, channel, names.digitsWidth));
    }
}

}  // namespace tavo::lowlevel
