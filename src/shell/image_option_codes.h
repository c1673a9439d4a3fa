#pragma once
// Numeric options held in the bits of an image byte as codes, as the memory-image layout
// tables of the programs state them: each value an option may take with the bits that stand
// for it.
#include <algorithm>
#include <cstdint>
#include <span>

namespace tavo::shell {

struct OptionCode {
    float value;
    std::uint8_t bits;
};

// A numeric option of a program's options: exactly one of the two is set.
template <class Options>
struct NumericOption {
    std::int16_t Options::*integer = nullptr;
    float Options::*real = nullptr;
};

// The bits of the codes whose value the option holds; 0 when it holds none of them.
template <class Options>
std::uint8_t optionCodeBits(const Options& options, NumericOption<Options> option, std::span<const OptionCode> codes) {
    const float value = option.integer ? static_cast<float>(options.*option.integer) : options.*option.real;
    std::uint8_t bits = 0;
    for (const OptionCode& code : codes)
        if (code.value == value) bits = static_cast<std::uint8_t>(bits | code.bits);
    return bits;
}

// The option takes the value of the first code that the (masked) bits are; bits that are no
// code read as the first code of the table.
template <class Options>
void takeOptionCode(Options& options, NumericOption<Options> option, std::span<const OptionCode> codes,
                    std::uint8_t maskedBits) {
    if (codes.empty()) return;
    const auto code =
        std::find_if(codes.begin(), codes.end(), [maskedBits](const OptionCode& c) { return c.bits == maskedBits; });
    const float value = code != codes.end() ? code->value : codes.front().value;
    if (option.integer)
        options.*option.integer = static_cast<std::int16_t>(value);
    else
        options.*option.real = value;
}

}  // namespace tavo::shell
