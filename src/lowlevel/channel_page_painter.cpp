// The channel page painter: a page of the channel table straight into text video memory,
// or, for the check layouts, the walk over every frequency against the band limits and the
// channel step of the radio range.
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "lowlevel/low_level_support.h"

namespace tavo::lowlevel {

namespace {

enum class CellFormat { Frequency, ThreeDigitCode, GzCode, HighLow, YesNo };

struct ScreenColumn {
    int column;
    CellFormat format;
};

struct LayoutShape {
    std::int16_t displayCode;
    std::int16_t checkCode;
    int channelsInGrid;
    int firstRow, lastRow;
    std::vector<ScreenColumn> columns;  // in grid-column order
};

const std::array<LayoutShape, 3>& layoutShapes() {
    static const std::array<LayoutShape, 3> shapes{{
        {layout::QdDisplay, layout::QdCheck, 99, 5, 24,
         {{13, CellFormat::Frequency}, {22, CellFormat::ThreeDigitCode}, {26, CellFormat::Frequency},
          {35, CellFormat::ThreeDigitCode}, {41, CellFormat::HighLow}, {44, CellFormat::YesNo}}},
        {layout::VknDisplay, layout::VknCheck, 20, 5, 24,
         {{8, CellFormat::HighLow}, {13, CellFormat::Frequency}, {25, CellFormat::ThreeDigitCode},
          {32, CellFormat::Frequency}, {44, CellFormat::ThreeDigitCode}}},
        {layout::GzDisplay, layout::GzCheck, 16, 7, 22,
         {{11, CellFormat::Frequency}, {22, CellFormat::GzCode}, {29, CellFormat::Frequency},
          {40, CellFormat::GzCode}}},
    }};
    return shapes;
}

// Frequencies in 100-Hz units; low <= f < high passes.
struct BandLimits {
    std::uint32_t low, high;
};

enum class StepRule { None, FiveKhz, TwoPointFiveKhz, TwelvePointFiveKhz, SixPointTwoFiveKhz, FiveOrSixPointTwoFive };

struct CheckRow {
    std::int16_t layoutCode;
    int range;
    BandLimits limits;
    StepRule step;
};

constexpr std::array<CheckRow, 11> kCheckRows{{
    {layout::QdCheck, 1, {1280000, 1839951}, StepRule::FiveKhz},
    {layout::QdCheck, 2, {1280000, 1839951}, StepRule::FiveOrSixPointTwoFive},
    {layout::QdCheck, 3, {280000, 880001}, StepRule::TwoPointFiveKhz},
    {layout::QdCheck, 4, {280000, 880001}, StepRule::TwoPointFiveKhz},
    {layout::QdCheck, 5, {3100000, 5631876}, StepRule::SixPointTwoFiveKhz},
    {layout::QdCheck, 6, {3100000, 5631876}, StepRule::None},
    {layout::VknCheck, 1, {1280000, 1839951}, StepRule::FiveKhz},
    {layout::VknCheck, 2, {1280000, 1839951}, StepRule::FiveOrSixPointTwoFive},
    {layout::VknCheck, 3, {4034000, 5631876}, StepRule::TwelvePointFiveKhz},
    {layout::GzCheck, 1, {1340000, 1740001}, StepRule::FiveOrSixPointTwoFive},
    {layout::GzCheck, 2, {3100000, 5120001}, StepRule::TwelvePointFiveKhz},
}};

bool onStep(StepRule rule, std::uint32_t f) {
    const std::uint32_t lastTwo = f % 100, lastThree = f % 1000;
    static constexpr std::array<std::uint32_t, 24> kSixPointTwoFive{
        0, 62, 63, 125, 187, 188, 250, 312, 313, 375, 437, 438,
        500, 562, 563, 625, 687, 688, 750, 812, 813, 875, 937, 938};
    auto sixPointTwoFive = [&] {
        for (std::uint32_t t : kSixPointTwoFive)
            if (t == lastThree) return true;
        return false;
    };
    switch (rule) {
    case StepRule::None: return true;
    case StepRule::FiveKhz: return lastTwo == 0 || lastTwo == 50;
    case StepRule::TwoPointFiveKhz: return lastTwo % 25 == 0;
    case StepRule::TwelvePointFiveKhz: return lastThree % 125 == 0;
    case StepRule::SixPointTwoFiveKhz: return sixPointTwoFive();
    case StepRule::FiveOrSixPointTwoFive: return lastTwo == 0 || lastTwo == 50 || sixPointTwoFive();
    }
    return false;
}

std::optional<CheckRow> checkRowFor(std::int16_t layoutCode, int range) {
    for (const CheckRow& row : kCheckRows)
        if (row.layoutCode == layoutCode && row.range == range) return row;
    return std::nullopt;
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
    case CellFormat::GzCode:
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

void LowLevelSupport::paintChannelPage(std::int16_t& layoutCode, std::int16_t& rangeAndResult,
                                       std::span<const float> cellGrid, std::int16_t& pageCode) {
    if (layoutCode == layout::DirectoryListing) {
        writeDirectoryListFile();
        return;
    }
    const LayoutShape* shape = nullptr;
    bool check = false;
    for (const LayoutShape& candidate : layoutShapes()) {
        if (candidate.displayCode == layoutCode) shape = &candidate;
        if (candidate.checkCode == layoutCode) shape = &candidate, check = true;
    }
    if (!shape) return;
    if (!check && (pageCode == 0 || pageCode < -5 || pageCode > 5)) return;

    const int rows = shape->lastRow - shape->firstRow + 1;
    const int lastPage = check && layoutCode == layout::QdCheck ? 5 : 1;
    const int firstPage = check ? 1 : (pageCode < 0 ? -pageCode : pageCode);
    const std::optional<CheckRow> rules = check ? checkRowFor(layoutCode, rangeAndResult) : std::nullopt;
    const int stepOffset = layoutCode == layout::QdCheck ? 1000 : 200;
    const std::uint16_t segment = detectVideoSegment();

    auto cellValue = [&](int gridColumn, int channel) -> float {
        const std::size_t index = static_cast<std::size_t>(gridColumn * shape->channelsInGrid + channel);
        return index < cellGrid.size() ? cellGrid[index] : 0.0f;
    };

    int running = 0;
    int result = 0;
    for (int page = firstPage; page <= (check ? lastPage : firstPage); ++page) {
        const int firstChannel = 20 * (page - 1) + 1;
        if (!check) {
            const int numberColumn = pageCode < 0 ? 1 : 2;
            for (int r = 0; r < rows; ++r) {
                const int channel = firstChannel + r;
                if (channel > shape->channelsInGrid) {
                    putText(segment, shape->firstRow + r, 1, std::string(7, ' '));
                } else {
                    char number[8];
                    std::snprintf(number, sizeof number, "%02d", channel % 100);
                    putText(segment, shape->firstRow + r, numberColumn, number);
                }
            }
        }
        for (std::size_t c = 0; c < shape->columns.size(); ++c) {
            const ScreenColumn& screenColumn = shape->columns[c];
            for (int r = 0; r < rows; ++r) {
                const int channel = firstChannel + r;
                const bool exists = channel <= shape->channelsInGrid;
                if (!check) {
                    const std::string text =
                        exists ? formatCell(screenColumn.format,
                                            bcdFromCellValue(cellValue(static_cast<int>(c), channel)))
                               : blankCell(screenColumn.format);
                    putText(segment, shape->firstRow + r, screenColumn.column, text);
                    continue;
                }
                if (screenColumn.format != CellFormat::Frequency) continue;
                ++running;
                if (!exists || result != 0) continue;
                const std::uint32_t f = bcdFromCellValue(cellValue(static_cast<int>(c), channel));
                if (f == 0) continue;
                if (!rules || f < rules->limits.low || f >= rules->limits.high)
                    result = running;
                else if (!onStep(rules->step, f))
                    result = running + stepOffset;
            }
        }
    }
    rangeAndResult = static_cast<std::int16_t>(result);
    pageCode = 0;
}

void LowLevelSupport::paintNameColumns(const std::string& alphaTags, std::int16_t& pageCode,
                                       const std::string& dtmfDigits) {
    if (pageCode == 0 || pageCode < -5 || pageCode > 5) return;
    const std::uint16_t segment = detectVideoSegment();
    const int page = pageCode < 0 ? -pageCode : pageCode;
    const int tagColumn = pageCode < 0 ? 3 : 4;
    const int dtmfColumn = pageCode < 0 ? 46 : 45;
    auto piece = [](const std::string& joined, int channel, std::size_t width) {
        const std::size_t start = static_cast<std::size_t>(channel - 1) * width;
        std::string text = start < joined.size() ? joined.substr(start, width) : std::string();
        text.resize(width, ' ');
        return text;
    };
    for (int r = 0; r < 20; ++r) {
        const int channel = 20 * (page - 1) + 1 + r;
        const int row = 5 + r;
        if (channel > 99) {
            putText(segment, row, tagColumn, std::string(10, ' '));
            putText(segment, row, dtmfColumn, std::string(4, ' '));
            continue;
        }
        putText(segment, row, tagColumn, "-" + piece(alphaTags, channel, 8) + "-");
        putText(segment, row, dtmfColumn, piece(dtmfDigits, channel, 4));
    }
}

}  // namespace tavo::lowlevel
