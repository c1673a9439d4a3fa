#pragma once
// The synthesizer word of a GZ channel frequency. The form follows from the frequency itself,
// not from the radio range: below 300 MHz a VHF word on the 5-kHz formula (frequencies whose
// decimal text ends in 00 or 50) or the 6.25-kHz one (any other; 40h in the high byte), above
// it a UHF word (bit 7 of the high byte set). The radio tells the forms apart by how they are
// stored: a VHF word with the bits of both bytes reversed, a UHF word shifted left by one bit
// with bit 0 of its second byte set.
#include <cstdint>
#include <utility>

namespace tavo::gz {

enum class WordDirection { Receive, Transmit };

// The high byte h and low byte l of a word; both 0: no frequency.
struct SynthesizerWord {
    std::uint8_t high = 0, low = 0;
    bool operator==(const SynthesizerWord&) const = default;
    bool empty() const { return high == 0 && low == 0; }
    bool uhf() const { return (high & 0x80) != 0; }
};

// The word of a frequency in 100-Hz units: the divider N = f x K / 10000 + C rounded to a whole
// number first, so its low byte never comes out as 256, then split into its high and low
// bytes; a divider beyond what the word holds wraps. 0, and exactly 300.0000 MHz, which no
// form takes, give the empty word.
SynthesizerWord synthesizerWord(WordDirection direction, float frequency);

// The frequency a word stands for in whole 100-Hz units (halves upward); 0 for the empty word.
float wordFrequency(WordDirection direction, SynthesizerWord word);

// The word's two image bytes, the lower byte number first, and the word back from them.
std::pair<std::uint8_t, std::uint8_t> storedBytes(SynthesizerWord word);
SynthesizerWord wordOfStoredBytes(std::uint8_t first, std::uint8_t second);

}  // namespace tavo::gz
