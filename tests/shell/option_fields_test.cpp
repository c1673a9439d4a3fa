/*
 * Drives packFields and unpackFields with small field tables and checks which bits and which
 * options change. A table row names a kind, a byte offset, a mask and the option it belongs to;
 * packing goes from Options to the bytes, unpacking the other way, and rows of the kind Own are
 * handed to a callback. Rows are worked in table order, and the range in Options decides whether a
 * row applies, so an earlier row can change what a later one does. The last test covers ImageView,
 * through which the bytes are reached.
 */
#include "shell/option_fields.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "shell/image_view.h"

namespace tavo::shell {
namespace {

// RR is the range that a row's set of ranges is compared with. The defaulted comparison lets a
// test catch a change in a member the field should have left alone.
struct Options {
    std::int16_t RR = 1;
    std::int16_t count = 0;
    float delay = 0;
    std::string beep = "N";
    bool operator==(const Options&) const = default;
};

// What a row of the kind Own carries for the callback; the tag tells the rows apart in the
// recorded order.
struct Own {
    int tag = 0;
};

using Field = ImageField<Options, Own>;
using enum FieldKind;

// Three of the four patterns under the mask 0xC0 have a value; 0xC0 itself is left free for the
// unpack case of bits that are no code.
constexpr OptionCode kDelays[] = {{0.5f, 0x00}, {1, 0x40}, {2, 0x80}};
// A code whose bits reach past the field's mask: only the field's bits land in the byte.
constexpr OptionCode kWideCode[] = {{0, 0x00}, {1, 0x41}};

constexpr Field kDelayField{.kind = CodeBits, .offset = 1, .mask = 0xC0, .number = {.real = &Options::delay}, .codes = kDelays};
// Three bits from bit 2 upwards hold the count less one: 3 is stored as 2, shifted to 0x08. A
// count of 9 gives 8, shifted to 0x20, which lies outside the mask and leaves the field zero.
constexpr Field kCountField{.kind = NumberBits, .offset = 1, .mask = 0x1C, .number = {.integer = &Options::count}, .bias = 1};
// A set bit stands for "N" here, the reverse of a field that names no texts of its own.
constexpr Field kBeepField{.kind = Flag, .offset = 1, .mask = 0x10, .text = &Options::beep, .whenSet = "N", .whenClear = "Y"};

Options with(std::int16_t range, std::int16_t count, float delay, const char* beep) {
    return {.RR = range, .count = count, .delay = delay, .beep = beep};
}

TEST(OptionFields, EachKindPacksItsBitsAndLeavesTheOthers) {
    struct Case {
        const char* name;
        Field field;
        Options options;
        std::int16_t before, after;
    };
    // In the code bits case a delay of 2 has the code 0x80, which joins the foreign bits 0x05 to
    // make 0x85. A delay of 3 has no code, so nothing is added.
    const Case cases[] = {
        {"start byte", {.kind = StartByte, .offset = 1, .value = 0x80}, {}, 0x3FF, 0x80},
        {"constant", {.kind = Constant, .offset = 1, .value = 0x13}, {}, 0x00, 0x13},
        {"kept bits drop the rest and what lies above the byte", {.kind = KeptBits, .offset = 1, .mask = 0xF8}, {}, 0x1FF, 0xF8},
        {"code bits", kDelayField, with(1, 0, 2, "N"), 0x05, 0x85},
        {"a value with no code", kDelayField, with(1, 0, 3, "N"), 0x05, 0x05},
        {"a code wider than its field",
         {.kind = CodeBits, .offset = 1, .mask = 0x40, .number = {.integer = &Options::count}, .codes = kWideCode},
         with(1, 1, 0, "N"), 0x00, 0x40},
        {"number bits less the bias", kCountField, with(1, 3, 0, "N"), 0x01, 0x09},
        {"a number wider than its bits", kCountField, with(1, 9, 0, "N"), 0x01, 0x01},
        {"flag set", kBeepField, with(1, 0, 0, "N"), 0x00, 0x10},
        {"flag cleared", kBeepField, with(1, 0, 0, "Y"), 0xFF, 0xEF},
        {"in a range of its set", {.kind = Constant, .offset = 1, .value = 0x80, .ranges = {3, 4, 6}}, with(3, 0, 0, "N"), 0x11, 0x80},
        {"in a range outside its set", {.kind = Constant, .offset = 1, .value = 0x80, .ranges = {3, 4, 6}}, with(2, 0, 0, "N"), 0x11, 0x11},
        {"in a range no set can name", {.kind = Constant, .offset = 1, .value = 0x80, .ranges = {3}}, with(99, 0, 0, "N"), 0x11, 0x11},
        {"every range holds even one no set can name", {.kind = Constant, .offset = 1, .value = 0x80}, with(0, 0, 0, "N"), 0x11, 0x80},
    };
    for (const Case& c : cases) {
        // The field sits at offset 1, so the 0x22 and 0x33 around it reveal a write to a
        // neighbouring element.
        std::vector<std::int16_t> bytes{0x22, c.before, 0x33};
        ImageView image(bytes);
        packFields(image, std::span<const Field>(&c.field, 1), c.options, [](const Field&) {});
        EXPECT_EQ(bytes, (std::vector<std::int16_t>{0x22, c.after, 0x33})) << c.name;
    }
}

TEST(OptionFields, EachKindUnpacksFromItsBitsAlone) {
    struct Case {
        const char* name;
        Field field;
        std::int16_t byte;
        Options after;
    };
    // None of these values can come out of the fields below by accident: 4 is not in the delay
    // table and "X" is neither flag text. A member that was wrongly written therefore shows.
    const Options before = with(1, 7, 4, "X");
    // Bits outside the mask are set on purpose. In 0x0C | 0xE3 the field holds 3, and the bias
    // makes it 4.
    const Case cases[] = {
        {"code bits", kDelayField, 0x3F | 0x80, with(1, 7, 2, "X")},
        {"bits that are no code read as the first", kDelayField, 0xC0, with(1, 7, 0.5f, "X")},
        {"number bits plus the bias", kCountField, 0x0C | 0xE3, with(1, 4, 4, "X")},
        {"flag set", kBeepField, 0x10, with(1, 7, 4, "N")},
        {"flag clear", kBeepField, 0xEF, with(1, 7, 4, "Y")},
        {"only the byte of an element counts", kBeepField, 0x100, with(1, 7, 4, "Y")},
        {"start byte", {.kind = StartByte, .offset = 1, .value = 0x80}, 0x55, before},
        {"kept bits", {.kind = KeptBits, .offset = 1, .mask = 0xF8}, 0x55, before},
        {"constant", {.kind = Constant, .offset = 1, .value = 0x13}, 0x55, before},
        {"a field the packer derives",
         {.kind = CodeBits, .offset = 1, .mask = 0xC0, .number = {.real = &Options::delay}, .codes = kDelays, .packOnly = true},
         0x80, before},
        {"a field of another range", {.kind = Flag, .offset = 1, .mask = 0x10, .ranges = {2, 3}, .text = &Options::beep}, 0x10, before},
    };
    for (const Case& c : cases) {
        std::vector<std::int16_t> bytes{0x00, c.byte, 0x00};
        Options options = before;
        unpackFields(ImageView(bytes), std::span<const Field>(&c.field, 1), options, [](const Field&) {});
        EXPECT_EQ(options, c.after) << c.name;
    }
}

TEST(OptionFields, OwnRowsGoToTheSeriesInTheirPlaceAndRange) {
    // The two rows for byte 0 stand on either side of the first own row, so the byte seen by the
    // callback proves that rows are worked in order.
    const Field table[] = {
        {.kind = StartByte, .offset = 0, .value = 0x40},
        {.kind = Own, .offset = 1, .own = {.tag = 1}},
        {.kind = Flag, .offset = 0, .mask = 0x01, .text = &Options::beep, .whenSet = "N"},
        {.kind = Own, .offset = 2, .ranges = {2}, .own = {.tag = 2}},
        {.kind = Own, .offset = 2, .own = {.tag = 3}},
    };
    // Starting from 0xFF shows that the start byte replaces the whole element: the first own row
    // sees 0x40, with no old bits left.
    std::vector<std::int16_t> bytes(3, 0xFF);
    ImageView image(bytes);
    std::vector<std::pair<int, std::int16_t>> seen;  // each own row's tag with byte 0 as it stood
    packFields(image, std::span<const Field>(table), with(1, 0, 0, "N"),
               [&](const Field& field) { seen.emplace_back(field.own.tag, bytes[0]); });
    // In range 1 the row with tag 2 is passed over. The flag has been packed by the time tag 3 is
    // reached, so byte 0 has grown from 0x40 to 0x41.
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::int16_t>>{{1, 0x40}, {3, 0x41}}));

    seen.clear();
    // Range 2 is in the set of the second own row, and the rows without a set still apply, so all
    // three tags arrive.
    Options options = with(2, 0, 0, "N");
    unpackFields(image, std::span<const Field>(table), options, [&](const Field& field) { seen.emplace_back(field.own.tag, 0); });
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::int16_t>>{{1, 0}, {2, 0}, {3, 0}}));
}

TEST(OptionFields, UnpackTakesTheRangeThatAnEarlierFieldGave) {
    // The range must come first in the table: the flag behind it is judged by the RR just read,
    // not by the one the caller passed in.
    const Field table[] = {
        {.kind = NumberBits, .offset = 0, .mask = 0x07, .number = {.integer = &Options::RR}},
        {.kind = Flag, .offset = 1, .mask = 0x01, .ranges = {2}, .text = &Options::beep},
    };
    for (const auto& [rangeByte, beep] : {std::pair{2, "Y"}, {1, "unchanged"}}) {
        std::vector<std::int16_t> bytes{static_cast<std::int16_t>(rangeByte), 0x01};
        // RR starts at 1, so with a range byte of 2 the flag is read only if the new range has
        // already been stored.
        Options options{.beep = "unchanged"};
        unpackFields(ImageView(bytes), std::span<const Field>(table), options, [](const Field&) {});
        EXPECT_EQ(options.RR, rangeByte);
        EXPECT_EQ(options.beep, beep) << "range " << rangeByte;
    }
}

TEST(OptionFields, AFieldPastTheImageIsRefusedAndNothingBeyondIsTouched) {
    // The first offset behind a three-byte image, one further on, and one before its start.
    for (int offset : {3, 4, -1}) {
        const Field table[] = {{.kind = StartByte, .offset = 0, .value = 0x11}, {.kind = Constant, .offset = offset, .value = 0x22}};
        std::vector<std::int16_t> bytes(3, 0);
        ImageView image(bytes);
        EXPECT_THROW(packFields(image, std::span<const Field>(table), Options{}, [](const Field&) {}), std::out_of_range)
            << offset;
        // Packing is not all or nothing: the valid row before the refused one has already been
        // written.
        EXPECT_EQ(bytes, (std::vector<std::int16_t>{0x11, 0, 0})) << offset;
        const Field flag{.kind = Flag, .offset = offset, .text = &Options::beep};
        Options options;
        EXPECT_THROW(unpackFields(image, std::span<const Field>(&flag, 1), options, [](const Field&) {}), std::out_of_range)
            << offset;
        EXPECT_EQ(options, Options{}) << offset;
    }
}

TEST(ImageView, ReachesEveryByteOfTheImageAndNoneBeyond) {
    std::vector<std::int16_t> bytes{0x1A5, -1};
    // The view works on the caller's vector and keeps no copy, so what it sets is seen in the
    // vector.
    ImageView image(bytes);
    // Reading takes the low eight bits: 0x1A5 gives 0xA5 and -1 gives 0xFF. The element itself
    // keeps its upper bits.
    EXPECT_EQ(image.byte(0), 0xA5);
    EXPECT_EQ(image.byte(1), 0xFF);
    image.set(1, 0x42);
    EXPECT_EQ(bytes[1], 0x42);
    EXPECT_THROW(image.set(2, 0), std::out_of_range);
    EXPECT_THROW(image.byte(-1), std::out_of_range);
    EXPECT_EQ(bytes, (std::vector<std::int16_t>{0x1A5, 0x42}));
}

}  // namespace
}  // namespace tavo::shell
