/*
 * Turns a frequency, counted in units of 100 Hz, into a divider word and back, and a word into its
 * two image bytes and back. Marker bits in the high byte record which channel step the divider
 * counts, since the way back has no frequency to judge by. Packing goes through synthesizerWord
 * and storedBytes, unpacking through wordOfStoredBytes and wordFrequency. Packing also reads each
 * transmit word back through wordFrequency, so the two directions have to change together.
 */
#include "gz/gz_synthesizer_word.h"

#include <cmath>

#include "shell/frequency_check.h"
#include "shell/synthesizer_word_bits.h"

namespace tavo::gz {

namespace {

constexpr float kUhfFrom = 3000000;  // 300.0000 MHz
constexpr std::uint8_t kSixPointTwoFiveKhzBit = 0x40, kUhfBit = 0x80;

// N = f x perHundredHz / 10000 + offset.
struct Formula {
    int perHundredHz, offset;
};

Formula formulaFor(WordDirection direction, float f) {
    const bool receive = direction == WordDirection::Receive;
    if (f > kUhfFrom) return {80, receive ? -1712 : 0};
    if (shell::onChannelStep(shell::ChannelStep::FiveKhz, f)) return {200, receive ? -2148 : -8};
    return {160, receive ? -1720 : -8};
}

// What the receive offset takes off comes back as the receiver's intermediate frequency.
constexpr std::int64_t kVhfReceiveShift = 107000, kUhfReceiveShift = 214000;

}  // namespace

SynthesizerWord synthesizerWord(WordDirection direction, float f) {
    if (f == 0 || f == kUhfFrom) return {};
    const Formula formula = formulaFor(direction, f);
    // Worked in double because 1550000 x 200 is past the range in which a float holds every whole
    // number.
    const double exact = static_cast<double>(f) * formula.perHundredHz / 10000 + formula.offset;
    // A cell that is no number leaves the divider at 0.
    const double n = std::isfinite(exact) ? std::floor(exact + 0.5) : 0;
    // Rounding down, not toward zero, keeps the low byte within 0 to 255 for a negative divider
    // too: -148 gives h = -1 and low = 108.
    const double h = std::floor(n / 256);
    // Takes the remainder while still in double, as h may be too large for an integer type. fmod
    // keeps the sign, so a negative rest is wrapped: -1 under mask 0x3F becomes 63.
    const auto highBits = [&](int mask) {
        const double kept = std::fmod(h, mask + 1);
        return static_cast<std::uint8_t>(kept < 0 ? kept + mask + 1 : kept);
    };
    SynthesizerWord word;
    word.low = static_cast<std::uint8_t>(n - 256 * h);
    if (f > kUhfFrom)
        word.high = static_cast<std::uint8_t>(highBits(0x7F) | kUhfBit);
    else if (formula.perHundredHz == 160)
        word.high = static_cast<std::uint8_t>(highBits(0x3F) + kSixPointTwoFiveKhzBit);
    else
        word.high = highBits(0x3F);
    return word;
}

float wordFrequency(WordDirection direction, SynthesizerWord word) {
    if (word.empty()) return 0;
    const bool receive = direction == WordDirection::Receive;
    std::int64_t numerator = 0, divisor = 1, shift = 0;
    if (word.uhf()) {
        // Bit 7 is both the marker and part of the divider. With bit 6 set it is taken as marker
        // only, so high bytes 0x40 to 0x7F and 0x80 to 0xBF come back whole.
        const int g = (word.high & 0x40) ? word.high & 0x7F : word.high;
        numerator = (256 * g + word.low) * std::int64_t{10000};
        divisor = 80;
        shift = receive ? kUhfReceiveShift : 0;
    } else if ((word.high & 0xC0) == kSixPointTwoFiveKhzBit) {
        numerator = (256 * word.high + word.low) * std::int64_t{10000} + 80000;
        divisor = 160;
        shift = receive ? kVhfReceiveShift : 0;
    } else {
        // The marker took the divider's top two bits, and they are restored from the next two.
        // 155.0000 MHz transmit has N = 30992, high byte 0x79, stored as 0x39; 0x30 is set in it,
        // so 0x40 returns and 30992 + 8 counts of 5 kHz give 1550000. High bytes 0x50 to 0x8F
        // survive this, others do not.
        int g = word.high & 0x3F;
        g |= (g & 0x30) ? 0x40 : 0x80;
        numerator = (256 * g + word.low) * std::int64_t{10000} + 80000;
        divisor = 200;
        shift = receive ? kVhfReceiveShift : 0;
    }
    // Integer division rounded to the nearest unit, needed because a 6.25 kHz step is 62.5 units:
    // 1550187.5 becomes 1550188.
    return static_cast<float>((2 * numerator + divisor) / (2 * divisor) + shift);
}

// Bit 0 of the second byte tells the two forms apart. Reversing a word without the UHF bit puts
// that clear bit 7 there as 0; the UHF form shifts the word left by one, drops its marker and sets
// the bit to 1. UHF word 0x8C, 0xA0 is stored as 0x19, 0x41.
std::pair<std::uint8_t, std::uint8_t> storedBytes(SynthesizerWord w) {
    if (!w.uhf()) return {shell::reversedBits(w.low), shell::reversedBits(w.high)};
    return {static_cast<std::uint8_t>(((w.high * 2) & 0xFE) + (w.low >> 7)),
            static_cast<std::uint8_t>((w.low * 2) | 1)};
}

// Undoes the example above: 0x41 is odd, so 0x19 gives 0x0C plus the marker, 0x8C, and its lowest
// bit returns as the top bit of 0xA0. Two zero bytes give the word with both bytes zero.
SynthesizerWord wordOfStoredBytes(std::uint8_t first, std::uint8_t second) {
    if (!(second & 1)) return {shell::reversedBits(second), shell::reversedBits(first)};
    return {static_cast<std::uint8_t>((first >> 1) + kUhfBit), static_cast<std::uint8_t>((second >> 1) + ((first & 1) << 7))};
}

}  // namespace tavo::gz
