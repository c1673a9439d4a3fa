#include "qd/qd_tone_code_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace tavo::qd {

namespace {

constexpr int kFirstCtcssCode = 1, kCtcssRows = 10, kCtcssColumns = 5;
constexpr int kFirstDcsCode = 51, kLastDcsCode = 154, kDcsRows = 21;
constexpr int kFirstDelayCode = 155, kLastDelayCode = 189, kDelayRows = 21;

// A DCS word is 23 bits: 12 data bits (the marker 100, then the nine bits of the code)
// followed by the 11 parity bits of the (23,12) Golay code.
constexpr std::uint32_t kGolayGenerator = 0xC75;
constexpr int kWordBits = 23, kParityBits = 11;
constexpr std::uint32_t kWordMask = (1u << kWordBits) - 1;
constexpr std::uint32_t kMarker = 0b100;

std::uint32_t golayWord(std::uint32_t data) {
    std::uint32_t remainder = data << kParityBits;
    for (int bit = kWordBits - 1; bit >= kParityBits; --bit)
        if (remainder & (1u << bit)) remainder ^= kGolayGenerator << (bit - kParityBits);
    return (data << kParityBits) | remainder;
}

// The codes are kept as their octal digits read as decimal (023 is 23).
int octalValue(int digits) { return digits / 100 * 64 + digits / 10 % 10 * 8 + digits % 10; }
int octalDigits(int value) { return value / 64 * 100 + value / 8 % 8 * 10 + value % 8; }

int toneCode(float value) { return static_cast<int>(std::lround(value)); }

std::string formatted(const char* format, auto... values) {
    char text[32];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string delayEntry(int code) {
    std::string delay = decoderDelayText(code);
    if (delay.size() < 3) delay.insert(0, 3 - delay.size(), ' ');
    return std::to_string(code) + " = " + delay;
}

}  // namespace

int invertedDcsCode(int code, const std::vector<int>& standardCodes) {
    const std::uint32_t inverted = ~golayWord(kMarker << 9 | octalValue(code)) & kWordMask;
    // The received word repeats without a frame, so a receiver takes any rotation that shows
    // the marker. Of the rotations of a complemented word several may carry it; the one that is
    // a standard code is the inverted code.
    for (int shift = 0; shift < kWordBits; ++shift) {
        const std::uint32_t word = ((inverted << shift) | (inverted >> (kWordBits - shift))) & kWordMask;
        if (word >> (kWordBits - 3) != kMarker) continue;
        const int candidate = octalDigits(static_cast<int>(word >> kParityBits & 0x1FF));
        if (std::find(standardCodes.begin(), standardCodes.end(), candidate) != standardCodes.end())
            return candidate;
    }
    return 0;
}

std::string decoderDelayText(int code) {
    // Each step is 0.096 s; the page shows it to the nearest hundredth (never a tie: 96 x n
    // thousandths always ends in an even digit).
    const int steps = code - kFirstDelayCode;
    if (steps == 0) return "0";
    const int hundredths = (steps * 96 + 5) / 10;
    const std::string fraction = formatted(".%02d", hundredths % 100);
    return hundredths < 100 ? fraction : std::to_string(hundredths / 100) + fraction;
}

std::vector<std::string> ctcssTableRows(const std::vector<float>& toneTable) {
    std::vector<std::string> rows;
    for (int row = 0; row < kCtcssRows; ++row) {
        std::string text = "     ";
        for (int column = 0; column < kCtcssColumns; ++column) {
            const int code = kFirstCtcssCode + row + column * kCtcssRows;
            const std::string entry = formatted("%03d = %5.1f", code, double(toneTable[code]));
            text += column + 1 < kCtcssColumns ? padded(entry, 15) : entry;
        }
        rows.push_back(text);
    }
    return rows;
}

std::vector<std::string> dcsTableRows(const std::vector<float>& toneTable) {
    std::vector<int> standardCodes;
    for (int code = kFirstDcsCode; code <= kLastDcsCode; ++code) standardCodes.push_back(toneCode(toneTable[code]));
    std::vector<std::string> rows;
    for (int row = 0; row < kDcsRows; ++row) {
        std::string text;
        for (int code = kFirstDcsCode + row; code <= kLastDcsCode; code += kDcsRows) {
            const int dcs = toneCode(toneTable[code]);
            text += text.empty() ? " " : "  ";
            text += formatted("%03d= %03d:%03d", code, dcs, invertedDcsCode(dcs, standardCodes));
        }
        rows.push_back(text);
    }
    return rows;
}

std::vector<std::string> decoderDelayRows() {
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
