#pragma once
// What the synthesizer words of the 128-byte images have in common: bytes stored with their
// bits in reverse order, and the test that a word made from a frequency reads back as that
// frequency.
#include <cmath>
#include <cstdint>

namespace tavo::shell {

// Bit 0 becomes bit 7, bit 1 bit 6, and so on.
constexpr std::uint8_t reversedBits(std::uint8_t byte) {
    std::uint8_t reversed = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (byte & (1u << bit)) reversed = static_cast<std::uint8_t>(reversed | (0x80u >> bit));
    return reversed;
}

// A word holds a frequency when it reads back within one 100-Hz unit of it: a 6.25-kHz
// frequency is kept in whole units and comes back rounded the other way; anything further
// off is another frequency (off the word's step, or wrapped past what the word can hold).
inline bool readsBackAs(float made, float decoded) { return std::fabs(made - decoded) <= 1.0f; }

}  // namespace tavo::shell
