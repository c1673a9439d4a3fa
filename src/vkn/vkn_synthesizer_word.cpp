/*
 * Turns a frequency into the divider word and its two image bytes, and back again. Packing runs
 * synthesizerWord, then storedBytes; unpacking runs wordOfStoredBytes, then wordFrequency. Nothing
 * is kept between calls, so both ways must be given the same range and direction. The way back
 * spells out its own constants, which must change together with those in formulaFor.
 */
#include "vkn/vkn_synthesizer_word.h"

#include <algorithm>
#include <cmath>

#include "shell/frequency_check.h"
#include "shell/synthesizer_word_bits.h"

namespace tavo::vkn {

namespace {

// N = f x perHundredHz / 10000 + offset.
struct Formula {
    // At 1500000 with 200 and -8, N is 30000 - 8 = 29992. One step of N is 10000 / 200 = 50 units,
    // or 5 kHz.
    int perHundredHz, offset;
};

Formula formulaFor(WordDirection direction, int radioRange, float f) {
    const bool receive = direction == WordDirection::Receive;
    // Range 3 must leave first, since onFiveKhzFormula answers false for it and it would end on
    // the 160 formula.
    if (radioRange == 3) return {80, receive ? -3600 : 0};
    if (onFiveKhzFormula(radioRange, f)) return {200, receive ? -4288 : -8};
    return {160, receive ? -3432 : -8};
}

// The frequency back from a whole divider: what the receive offset takes off comes back as
// the receiver's intermediate frequency.
constexpr std::int64_t kReceiveShift = 214000, kUhfReceiveShift = 450000;

}  // namespace

bool onFiveKhzFormula(int radioRange, float f) {
    if (radioRange == 3) return false;
    return radioRange != 2 || shell::onChannelStep(shell::ChannelStep::FiveKhz, f);
}

SynthesizerWord synthesizerWord(WordDirection direction, int radioRange, float f) {
    const Formula formula = formulaFor(direction, radioRange, f);
    const double exact = static_cast<double>(f) * formula.perHundredHz / 10000 + formula.offset;
    // Whole numbers in double precision hold any divider a cell can lead to; a value that is
    // no number leaves the word at 0.
    const double n = std::isfinite(exact) ? std::floor(exact + 0.5) : 0;
    // Floor, not truncation, keeps the low byte in 0-255 below zero: N = -8 gives h0 = -1 and low
    // 248, and high wraps to 63. N = 29992 gives h0 = 117, high 53, low 40.
    const double h0 = std::floor(n / 256);
    const double high = std::fmod(h0, 64);
    SynthesizerWord word;
    word.high = static_cast<std::uint8_t>(high < 0 ? high + 64 : high);
    word.low = static_cast<std::uint8_t>(std::clamp(n - 256 * h0, 0.0, 255.0));
    if (radioRange == 2 && onFiveKhzFormula(radioRange, f)) word.high |= kFiveKhzBit;
    return word;
}

float wordFrequency(WordDirection direction, int radioRange, SynthesizerWord word) {
    const int h6 = word.high & 0x3F;
    const bool receive = direction == WordDirection::Receive;
    std::int64_t numerator = 0, divisor = 1, shift = 0;
    if (radioRange == 3) {
        // Restores a divider high byte of 112 to 175: six-bit values from 48 up add 64, lower ones
        // add 128.
        const int high = (h6 & 0x30) == 0x30 ? h6 + 0x40 : h6 + 0x80;
        numerator = (256 * high + word.low) * std::int64_t{10000};
        divisor = 80;
        shift = receive ? kUhfReceiveShift : 0;
    } else if (radioRange == 1 || (word.high & kFiveKhzBit)) {
        // Here the window is 80 to 143, so 53 becomes 117 again, while values below 16 add 128.
        const int high = (h6 & 0x30) == 0 ? h6 + 0x80 : h6 + 0x40;
        // The 80000 is the offset of 8 times 10000, undoing the -8 of the formula.
        numerator = (256 * high + word.low) * std::int64_t{10000} + 80000;
        divisor = 200;
        shift = receive ? kReceiveShift : 0;
    } else {
        numerator = (256 * (h6 + 0x40) + word.low) * std::int64_t{10000} + 80000;
        divisor = 160;
        shift = receive ? kReceiveShift : 0;
    }
    // Halves upward.
    return static_cast<float>((2 * numerator + divisor) / (2 * divisor) + shift);
}

std::pair<std::uint8_t, std::uint8_t> storedBytes(int radioRange, SynthesizerWord w) {
    if (radioRange != 3) return {shell::reversedBits(w.low), shell::reversedBits(w.high)};
    const auto bit = [](std::uint8_t byte, int n) { return (byte >> n) & 1; };
    // High 75h and low 28h give D4h and A2h; the 2 in A2h is bit 6 of the high byte.
    return {static_cast<std::uint8_t>(((w.high * 4) & 0xFC) + 2 * bit(w.low, 7) + bit(w.low, 6)),
            static_cast<std::uint8_t>(((w.low * 4) & 0xFC) + 2 * bit(w.high, 6) + bit(w.high, 7))};
}

SynthesizerWord wordOfStoredBytes(int radioRange, std::uint8_t first, std::uint8_t second) {
    if (radioRange != 3) return {shell::reversedBits(second), shell::reversedBits(first)};
    const auto bit = [](std::uint8_t byte, int n) { return (byte >> n) & 1; };
    return {static_cast<std::uint8_t>((first >> 2) | bit(second, 1) << 6 | bit(second, 0) << 7),
            static_cast<std::uint8_t>((second >> 2) | bit(first, 1) << 7 | bit(first, 0) << 6)};
}

}  // namespace tavo::vkn
