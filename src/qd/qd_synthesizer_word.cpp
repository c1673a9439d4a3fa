#include "qd/qd_synthesizer_word.h"

#include <cmath>
#include <optional>

namespace tavo::qd {

namespace {

constexpr float kUhfStart = 3'000'000;  // 300 MHz
constexpr std::int16_t kWideControl = -29970, kNarrowControl = -30530, kUhfControl = 2241;

// N = F x multiplier / divisor + addend, in single precision as the radio's tables were made.
struct Formula {
    float multiplier, divisor, addend;
    std::int16_t control;
    bool uhf;
    // 0: a formula of the radio's own table; otherwise the dividers this stand-in formula can
    // hold, beyond which the word is stored blank.
    std::int64_t dividerLimit = 0;
};

constexpr std::int64_t kNoControlBits = 65536, kTwoControlBits = 262144, kBit16 = 131072;

// The formulas of the radio's table by direction, band and range; a combination the table
// lacks takes the inverse of a rule the unpacker has for it (see below).
std::optional<Formula> vhfReceive(int range, bool fiveKhz) {
    if (range == 1 || (range == 2 && fiveKhz)) return Formula{200, 10000, -2148, kWideControl, false};
    if (range == 2) return Formula{160, 10000, -1720, kNarrowControl, false};
    if (range == 3 || range == 4) return Formula{400, 10000, 4272, kWideControl, false};
    return std::nullopt;
}

std::optional<Formula> vhfTransmit(int range, bool fiveKhz) {
    if (range == 1 || (range == 2 && fiveKhz)) return Formula{1, 50, -8, kWideControl, false};
    if (range == 2) return Formula{16, 1000, -8, kNarrowControl, false};
    if (range == 3 || range == 4) return Formula{1, 25, -8, kWideControl, false};
    return std::nullopt;
}

// The 6.25-kHz words that begin 88 BE decode in every radio range.
constexpr Formula kNarrowReceiveAnyRange{160, 10000, -1720, kNarrowControl, false, kNoControlBits};
constexpr Formula kNarrowTransmitAnyRange{16, 1000, -8, kNarrowControl, false, kNoControlBits};

Formula formulaFor(WordDirection direction, int range, float f, bool fiveKhz) {
    const bool uhf = f >= kUhfStart;
    if (direction == WordDirection::Receive) {
        if (!uhf) {
            if (auto formula = vhfReceive(range, fiveKhz)) return *formula;
            return kNarrowReceiveAnyRange;
        }
        if (range == 5) return Formula{160, 10000, -7200, kUhfControl, true};
        if (range == 6) return Formula{160, 10000, 7200, kUhfControl, true, kBit16};
        if (auto formula = vhfReceive(range, fiveKhz)) {
            formula->dividerLimit = kTwoControlBits;
            return *formula;
        }
        return kNarrowReceiveAnyRange;
    }
    if (uhf) return Formula{160, 10000, 0, kUhfControl, true};
    if (auto formula = vhfTransmit(range, fiveKhz)) return *formula;
    if (range == 5 || range == 6) return Formula{160, 10000, 0, kUhfControl, true, kBit16};
    return kNarrowTransmitAnyRange;
}

}  // namespace

SynthesizerWord encodeSynthesizerWord(WordDirection direction, int range, float f, bool fiveKhz) {
    const Formula formula = formulaFor(direction, range, f, fiveKhz);
    float n = f * formula.multiplier / formula.divisor + formula.addend;
    if (formula.dividerLimit != 0 && (n < 0 || std::nearbyint(n) >= static_cast<float>(formula.dividerLimit)))
        return kBlankWord;

    int control = formula.control;
    if (!formula.uhf) {
        const std::int64_t w = static_cast<std::int64_t>(std::floor(n / 65536.0f)) & 3;
        n -= 65536.0f * static_cast<float>(w);
        control += 4096 * static_cast<int>(w);
    }
    std::int64_t divider = static_cast<std::int64_t>(std::nearbyint(n));  // a half to the even number
    const auto controlBits = static_cast<std::uint16_t>(control);
    SynthesizerWord word{static_cast<std::uint8_t>(controlBits >> 8), static_cast<std::uint8_t>(controlBits & 0xFF),
                         static_cast<std::uint8_t>((divider >> 8) & 0xFF), static_cast<std::uint8_t>(divider & 0xFF)};
    if (range == 5 || range == 6) {
        word[1] &= 0xFE;
        if (divider > 65535) {
            divider -= 65536;
            word[1] |= 0x01;
            // Masked: a divider beyond 17 bits must still leave a byte.
            word[2] = static_cast<std::uint8_t>((divider >> 8) & 0xFF);
            word[3] = static_cast<std::uint8_t>(divider & 0xFF);
        }
    }
    return word;
}

float decodeSynthesizerWord(WordDirection direction, int range, const SynthesizerWord& word) {
    const auto [b0, b1, b2, b3] = word;
    const double low = 256.0 * b2 + b3;
    const double n = low + 65536.0 * ((b0 >> 4) & 3);
    const double nUhf = low + 65536.0 * (b1 & 1);
    const bool narrowForm = b0 == 0x88 && b1 == 0xBE;
    const bool uhfForm = b0 == 0x08 && (b1 & 0xFE) == 0xC0;
    const bool uhfWideForm = b0 == 0x04 && (b1 & 0xFE) == 0x60;

    // A later rule that applies replaces the value of an earlier one.
    double f = 0;
    if (direction == WordDirection::Receive) {
        if (range == 1) f = 50 * n + 107400;
        if (range == 2 || narrowForm) f = b1 == 0xEE ? 50 * n + 107400 : 62.5 * n + 107500;
        if (range == 3 || range == 4) f = 25 * n - 106800;
        if (range == 5 && uhfWideForm) f = 125 * nUhf + 450000;
        if (range == 5 && uhfForm) f = 62.5 * nUhf + 450000;
        if (range == 6 && uhfWideForm) f = 125 * nUhf - 450000;
        if (range == 6 && uhfForm) f = 62.5 * nUhf - 450000;
    } else {
        if (range == 1) f = 50 * n + 400;
        if (range == 2 || narrowForm) f = b1 == 0xEE ? 50 * n + 400 : 62.5 * n + 500;
        if (range == 3 || range == 4) f = 25 * n + 200;
        if ((range == 5 || range == 6) && uhfForm) f = 62.5 * nUhf;
    }
    f = std::floor(f + 0.5);
    if (b0 == 0xFF && b1 == 0xFF) f = 0;
    // A foreign or damaged image: no cell may hold what the seven-digit editor cannot show.
    if (f < 0 || f > 9'999'999) f = 0;
    return static_cast<float>(f);
}

}  // namespace tavo::qd
