#pragma once
// The synthesizer word of a VKN channel frequency: a 16-bit divider whose high byte keeps
// only its low six bits (the radio restores the top two from the range), with two flag bits
// above them, stored in two image bytes in an order that depends on the radio range.
#include <cstdint>
#include <utility>

namespace tavo::vkn {

enum class WordDirection { Receive, Transmit };

// The high byte H and low byte L of a word, as the radio reads them.
struct SynthesizerWord {
    std::uint8_t high = 0, low = 0;
    bool operator==(const SynthesizerWord&) const = default;
};

constexpr std::uint8_t kTransmitPresentBit = 0x40;  // receive word: the channel transmits
constexpr std::uint8_t kLowPowerBit = 0x40;         // transmit word: the low-power lock
constexpr std::uint8_t kFiveKhzBit = 0x80;          // range 2: the word is on the 5-kHz formula
inline constexpr SynthesizerWord kUnprogrammedWord{0xFF, 0xFF};  // ranges 2 and 3

// Range 2 takes the 5-kHz formula for a frequency whose last two digits are 00 or 50, the
// 6.25-kHz one for any other; range 1 is always on 5 kHz, range 3 on 12.5 kHz.
bool onFiveKhzFormula(int radioRange, float frequency);

// The word of a frequency (100-Hz units) with both flag bits clear but the range-2 5-kHz bit:
// the divider N = f x K / 10000 + C rounded to a whole number first, so the low byte never
// comes out as 256, then split into H (its bits 0-5) and L. A divider beyond the word wraps.
SynthesizerWord synthesizerWord(WordDirection direction, int radioRange, float frequency);

// The frequency a word stands for, rounded to whole units, the top bits of the divider
// restored from the range (and in range 2 the formula from bit 7). The unprogrammed forms are
// the unpacker's to tell; this reads every word as a frequency.
float wordFrequency(WordDirection direction, int radioRange, SynthesizerWord word);

// The word's two image bytes, the lower byte number first: ranges 1 and 2 all 16 bits
// reversed (L reversed, then H reversed); range 3 the word rotated left by two bits with the
// two wrapped bits entering in swapped order.
std::pair<std::uint8_t, std::uint8_t> storedBytes(int radioRange, SynthesizerWord word);
SynthesizerWord wordOfStoredBytes(int radioRange, std::uint8_t first, std::uint8_t second);

}  // namespace tavo::vkn
