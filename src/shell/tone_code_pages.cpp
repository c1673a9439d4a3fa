#include "shell/tone_code_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace tavo::shell {

namespace {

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

std::string formatted(const char* format, auto... values) {
    char text[32];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

int invertedDcsCode(int code, const std::vector<int>& standardCodes) {
    const std::uint32_t inverted = ~golayWord(kMarker << 9 | static_cast<std::uint32_t>(octalValue(code))) & kWordMask;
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

std::string ctcssEntry(int code, float tone) { return formatted("%03d = %5.1f", code, double(tone)); }

std::string dcsEntry(int code, int dcsCode, int invertedCode) {
    return formatted("%03d= %03d:%03d", code, dcsCode, invertedCode);
}

std::vector<std::string> dcsEntries(const std::vector<float>& toneTable, int first, int last) {
    std::vector<int> standardCodes;
    for (int code = first; code <= last; ++code)
        standardCodes.push_back(static_cast<int>(std::lround(toneTable[static_cast<std::size_t>(code)])));
    std::vector<std::string> entries;
    for (int code = first; code <= last; ++code) {
        const int dcs = standardCodes[static_cast<std::size_t>(code - first)];
        entries.push_back(dcsEntry(code, dcs, invertedDcsCode(dcs, standardCodes)));
    }
    return entries;
}

std::vector<std::string> rowsDownColumns(const std::vector<std::string>& entries, std::size_t rows,
                                         const std::string& indent, std::size_t columnWidth) {
    std::vector<std::string> lines;
    for (std::size_t row = 0; row < rows; ++row) {
        std::string line = indent;
        for (std::size_t at = row; at < entries.size(); at += rows) {
            std::string entry = entries[at];
            if (at + rows < entries.size() && entry.size() < columnWidth) entry.resize(columnWidth, ' ');
            line += entry;
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace tavo::shell
