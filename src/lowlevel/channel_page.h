#pragma once
// What the channel page painter is handed by its caller: the shape of a page of the channel
// table (its cell columns, rows and channels), and for a check the band that every programmed
// frequency is tested against.
#include <cstdint>
#include <optional>
#include <span>

#include "lowlevel/channel_step.h"

namespace tavo::lowlevel {

// Frequencies in 100-Hz units from lowest to highest, both admitted.
struct FrequencyLimits {
    std::uint32_t lowest = 0, highest = 0;
};

// The limits and the channel step that a frequency of a radio range must keep.
struct BandCheck {
    FrequencyLimits limits{};
    ChannelStep step = ChannelStep::None;
};

enum class CellFormat {
    Frequency,          // 134.0000, or "  None  " for 0
    ThreeDigitCode,     // the last three digits
    BlankAndTwoDigits,  // a blank and the last two digits
    HighLow,            // 'H' when the last two digits are 00, else 'L'
    YesNo,              // 'N' when the last two digits are 00, else 'Y'
};

struct PageColumn {
    int screenColumn = 0;
    CellFormat format = CellFormat::Frequency;
};

// A page shows one channel a row from firstRow to lastRow, so a table of more channels than
// rows has further pages; columns are in grid-column order (cell = grid column x channels +
// channel).
struct ChannelPageShape {
    int channels = 0;
    int firstRow = 0, lastRow = 0;
    std::span<const PageColumn> columns{};
    // A check's step failure at frequency number n comes back as n + stepFailureOffset.
    int stepFailureOffset = 0;

    int rowsPerPage() const { return lastRow - firstRow + 1; }
    int pages() const { return (channels + rowsPerPage() - 1) / rowsPerPage(); }
};

// A display layout paints a page; a check layout walks the frequency cells of every page
// instead, against the band of the radio range (none when the range has no band, so that
// every programmed frequency fails).
struct ChannelPageLayout {
    const ChannelPageShape& shape;
    bool checks = false;
    std::optional<BandCheck> band{};

    static ChannelPageLayout display(const ChannelPageShape& shape) { return {shape, false, std::nullopt}; }
    static ChannelPageLayout check(const ChannelPageShape& shape, const std::optional<BandCheck>& band) {
        return {shape, true, band};
    }
};

// A screen column that depends on the sign of the page code, as the channel numbers do:
// numbers in column 1 for a negative code, in column 2 for a positive one.
struct PageCodeColumns {
    int negative = 0, positive = 0;
};

// Texts of a fixed width per channel beside the cells of a page: a tag between two dashes
// and a group of digits.
struct NameColumns {
    int tagWidth = 0, digitsWidth = 0;
    PageCodeColumns tagColumn, digitsColumn;
};

}  // namespace tavo::lowlevel
