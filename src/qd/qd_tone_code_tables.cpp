/*
 * Builds the rows of the three tone-code tables as strings and prints nothing itself. The CTCSS
 * and DCS rows take their values from the tone table passed in and their columns from the shell
 * helpers. The delay rows are worked out from the code number alone, so a change to the tone table
 * does not reach them.
 */
#include "qd/qd_tone_code_tables.h"

#include <cstdio>

#include "shell/tone_code_pages.h"

namespace tavo::qd {

namespace {

constexpr int kFirstCtcssCode = 1, kLastCtcssCode = 50, kCtcssRows = 10;
constexpr int kFirstDcsCode = 51, kLastDcsCode = 154, kDcsRows = 21;
constexpr int kFirstDelayCode = 155, kLastDelayCode = 189, kDelayRows = 21;

std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string delayEntry(int code) {
    std::string delay = decoderDelayText(code);
    // Brings "0" to the width of ".10", so the delays line up; a longer one such as "3.26" is left
    // as it is.
    if (delay.size() < 3) delay.insert(0, 3 - delay.size(), ' ');
    return std::to_string(code) + " = " + delay;
}

}  // namespace

std::string decoderDelayText(int code) {
    // Each step is 0.096 s; the page shows it to the nearest hundredth (never a tie: 96 x n
    // thousandths always ends in an even digit).
    const int steps = code - kFirstDelayCode;
    if (steps == 0) return "0";
    // Whole-number rounding, with 5 added before the division: code 189 is 34 steps, 34 x 96 + 5 =
    // 3269, which gives 326 and the text "3.26".
    const int hundredths = (steps * 96 + 5) / 10;
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%02d", hundredths % 100);
    return hundredths < 100 ? fraction : std::to_string(hundredths / 100) + fraction;
}

std::vector<std::string> ctcssTableRows(const std::vector<float>& toneTable) {
    std::vector<std::string> entries;
    for (int code = kFirstCtcssCode; code <= kLastCtcssCode; ++code)
        entries.push_back(shell::ctcssEntry(code, toneTable[static_cast<std::size_t>(code)]));
    return shell::rowsDownColumns(entries, kCtcssRows, "     ", 15);
}

std::vector<std::string> dcsTableRows(const std::vector<float>& toneTable) {
    return shell::rowsDownColumns(shell::dcsEntries(toneTable, kFirstDcsCode, kLastDcsCode), kDcsRows, " ", 14);
}

std::vector<std::string> decoderDelayRows() {
    // The right column starts at code 176 and reaches 189 in row 13; rows 14 and 15 carry the
    // note, and rows 16 to 20 have a left entry alone.
    const int rightColumnFirst = kFirstDelayCode + kDelayRows;
    std::vector<std::string> rows;
    for (int row = 0; row < kDelayRows; ++row) {
        const int right = rightColumnFirst + row;
        std::string rightText;
        if (right <= kLastDelayCode) rightText = delayEntry(right);
        else if (right == kLastDelayCode + 1) rightText = "190 to 255 = 0 (This may occur with a memory";
        else if (right == kLastDelayCode + 2) rightText = "                part that is not programmed)";
        const std::string left = delayEntry(kFirstDelayCode + row);
        rows.push_back("     " + (rightText.empty() ? left : padded(left, 16) + rightText));
    }
    return rows;
}

}  // namespace tavo::qd
