#pragma once
// The option bytes of a radio's memory image as data. A series states its image as one table
// of fields, each an offset, the bits it holds and one kind; one pack walk and one unpack walk
// go through the table in its order for every series. The encodings that are a series' own
// (synthesizer words, tones, bitmaps, tags, ...) are rows of kind Own, which the walks hand to
// the series' steps in their place in the table.
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "shell/image_option_codes.h"
#include "shell/image_view.h"

namespace tavo::shell {

enum class FieldKind {
    StartByte,   // the packer starts the byte at `value`; the fields after it set its bits
    KeptBits,    // the packer keeps the bits of `mask` as the last read or load left them and
                 // clears the others; the fields after it set those
    CodeBits,    // the bits of `mask` hold the code of a numeric option from `codes`; bits that
                 // are no code read as the first code
    NumberBits,  // the bits of `mask` hold an integer option less `bias`
    Flag,        // the bits of `mask` are set when a text option is `whenSet`, clear when not
    Constant,    // the byte `value`
    Own,         // the series' own encoding `own`, packed and unpacked by the series' steps
};

// The radio ranges a field holds in: in the others the packer leaves its bits as they are and
// the unpacker leaves its option unchanged. An empty set holds in every range, whatever value
// the range has.
class RangeSet {
public:
    constexpr RangeSet() = default;
    constexpr RangeSet(std::initializer_list<int> ranges) {
        for (int range : ranges) bits_ = static_cast<std::uint16_t>(bits_ | 1u << (range - 1));
    }
    constexpr bool holds(int range) const {
        return bits_ == 0 || (range >= 1 && range <= 16 && ((bits_ >> (range - 1)) & 1u) != 0);
    }

private:
    std::uint16_t bits_ = 0;
};

template <class Options, class Own>
struct ImageField {
    FieldKind kind;
    int offset;
    std::uint8_t mask = 0xFF;
    std::uint8_t value = 0;
    RangeSet ranges{};
    NumericOption<Options> number{};
    std::span<const OptionCode> codes{};
    std::string Options::*text = nullptr;
    const char* whenSet = "Y";
    const char* whenClear = "N";
    int bias = 0;
    bool packOnly = false;  // derived from another option; the unpacker skips it
    Own own{};
};

template <class Options, class Own>
void packOptionField(ImageView& image, const ImageField<Options, Own>& field, const Options& options) {
    std::int16_t& byte = image.at(field.offset);
    switch (field.kind) {
    case FieldKind::StartByte:
    case FieldKind::Constant:
        byte = field.value;
        break;
    case FieldKind::KeptBits:
        byte = static_cast<std::int16_t>(byte & field.mask);
        break;
    case FieldKind::CodeBits:
        byte = static_cast<std::int16_t>(byte | (optionCodeBits(options, field.number, field.codes) & field.mask));
        break;
    case FieldKind::NumberBits: {
        const int number = options.*field.number.integer - field.bias;
        byte = static_cast<std::int16_t>(byte | ((number << std::countr_zero(field.mask)) & field.mask));
        break;
    }
    case FieldKind::Flag: {
        const int set = options.*field.text == field.whenSet ? field.mask : 0;
        byte = static_cast<std::int16_t>((byte & ~field.mask & 0xFF) | set);
        break;
    }
    case FieldKind::Own:
        break;
    }
}

template <class Options, class Own>
void unpackOptionField(const ImageView& image, const ImageField<Options, Own>& field, Options& options) {
    const auto bits = static_cast<std::uint8_t>(image.byte(field.offset) & field.mask);
    switch (field.kind) {
    case FieldKind::CodeBits:
        takeOptionCode(options, field.number, field.codes, bits);
        break;
    case FieldKind::NumberBits:
        options.*field.number.integer = static_cast<std::int16_t>((bits >> std::countr_zero(field.mask)) + field.bias);
        break;
    case FieldKind::Flag:
        options.*field.text = bits != 0 ? field.whenSet : field.whenClear;
        break;
    case FieldKind::StartByte:
    case FieldKind::KeptBits:
    case FieldKind::Constant:
    case FieldKind::Own:
        break;
    }
}

// The pack walk: every field that holds in the radio range of `options` (its member RR), in
// the table's order; `packOwn(field)` packs a row of kind Own.
template <class Options, class Own, class OwnStep>
void packFields(ImageView& image, std::span<const ImageField<Options, Own>> fields, const Options& options,
                OwnStep&& packOwn) {
    for (const ImageField<Options, Own>& field : fields) {
        if (!field.ranges.holds(options.RR)) continue;
        if (field.kind == FieldKind::Own)
            packOwn(field);
        else
            packOptionField(image, field, options);
    }
}

// The unpack walk, likewise: the range is read afresh for every field, so that the fields
// after the one that holds the range unpack by the range it gave.
template <class Options, class Own, class OwnStep>
void unpackFields(const ImageView& image, std::span<const ImageField<Options, Own>> fields, Options& options,
                  OwnStep&& unpackOwn) {
    for (const ImageField<Options, Own>& field : fields) {
        if (field.packOnly || !field.ranges.holds(options.RR)) continue;
        if (field.kind == FieldKind::Own)
            unpackOwn(field);
        else
            unpackOptionField(image, field, options);
    }
}

}  // namespace tavo::shell
