#pragma once
// The synthesizer word of a QD channel frequency: a 16-bit control word and a 16-bit divider,
// high bytes first; the UHF words of ranges 5 and 6 keep bit 16 of the divider in bit 0 of
// byte 1.
#include <array>
#include <cstdint>

namespace tavo::qd {

using SynthesizerWord = std::array<std::uint8_t, 4>;
enum class WordDirection { Receive, Transmit };

inline constexpr SynthesizerWord kBlankWord{0xFF, 0xFF, 0xFF, 0xFF};

// frequency in 100-Hz units, not 0; onFiveKilohertzStep: its last two digits are 00 or 50.
SynthesizerWord encodeSynthesizerWord(WordDirection direction, int radioRange, float frequency,
                                      bool onFiveKilohertzStep);
// The frequency in 100-Hz units; 0 for the blank word, a word no rule of the range reads, or a
// value outside what a cell may hold.
float decodeSynthesizerWord(WordDirection direction, int radioRange, const SynthesizerWord& word);

}  // namespace tavo::qd
