/*
 * Checks the mapping between code page 437 bytes and Unicode in both directions, and the UTF-8
 * text built from it. Whole-range loops prove that the glyphs are printable and reversible, while
 * a table pins single codes to their exact glyphs.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace tavo::platform {
namespace {

// Covers the C0 range, DEL and the C1 range, which a terminal could act on instead of showing.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

TEST(Cp437Test, EveryCodeHasAPrintableGlyph) {
    for (int code = 0; code < 256; ++code) {
        const char32_t glyph = cp437ToUnicode(static_cast<std::uint8_t>(code));
        EXPECT_FALSE(isControl(glyph)) << "code " << code;
        // Surrogates are no characters and cannot be encoded in UTF-8.
        EXPECT_FALSE(glyph >= 0xD800 && glyph <= 0xDFFF) << "code " << code;
    }
}

TEST(Cp437Test, GlyphsAreDistinctExceptTheTwoBlanksAndRoundTrip) {
    std::set<char32_t> seen;
    // Starts at 1 because code 0 shows as the same blank as 20h and could not round-trip; FFh is
    // the no-break space, a glyph of its own.
    for (int code = 1; code < 256; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        const char32_t glyph = cp437ToUnicode(byte);
        // insert reports false in second when an earlier code already gave this glyph.
        EXPECT_TRUE(seen.insert(glyph).second) << "code " << code;
        EXPECT_EQ(unicodeToCp437(glyph), byte) << "code " << code;
    }
    EXPECT_EQ(cp437ToUnicode(0), U' ');
    EXPECT_EQ(unicodeToCp437(U' '), 0x20);
}

TEST(Cp437Test, SpotChecks) {
    struct Case {
        std::uint8_t code;
        char32_t glyph;
    };
    const Case cases[] = {
        {0x01, U'\u263A'}, {0x03, U'\u2665'}, {0x07, U'\u2022'}, {0x0D, U'\u266A'},
        {0x18, U'\u2191'}, {0x19, U'\u2193'}, {0x1A, U'\u2192'}, {0x1B, U'\u2190'},
        {0x41, U'A'},      {0x7E, U'~'},      {0x7F, U'\u2302'}, {0x80, U'\u00C7'},
        {0x9E, U'\u20A7'}, {0xB0, U'\u2591'}, {0xB3, U'\u2502'}, {0xBA, U'\u2551'},
        {0xBF, U'\u2510'}, {0xC0, U'\u2514'}, {0xC4, U'\u2500'}, {0xC9, U'\u2554'},
        {0xCD, U'\u2550'}, {0xD9, U'\u2518'}, {0xDA, U'\u250C'}, {0xDB, U'\u2588'},
        {0xE1, U'\u00DF'}, {0xE6, U'\u00B5'}, {0xF8, U'\u00B0'}, {0xFE, U'\u25A0'},
        {0xFF, U'\u00A0'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp437ToUnicode(c.code), c.glyph) << "code " << int{c.code};
    }
}

TEST(Cp437Test, GlyphsOutsideTheCodePageHaveNoCode) {
    EXPECT_EQ(unicodeToCp437(U'\u20AC'), std::nullopt);
    EXPECT_EQ(unicodeToCp437(U'\t'), std::nullopt);
    // Byte 0 shows as a blank, yet the character U+0000 maps back to nothing.
    EXPECT_EQ(unicodeToCp437(0), std::nullopt);
}

TEST(Cp437Test, TextConvertsToUtf8WithoutControlBytes) {
    EXPECT_EQ(cp437ToUtf8("Chan 1"), "Chan 1");
    EXPECT_EQ(cp437ToUtf8("\xDA\xC4\xBF"), "\u250C\u2500\u2510");
    // The length of 6 keeps the embedded NUL, which turns into a blank; escape becomes an arrow,
    // so no terminal sequence survives.
    EXPECT_EQ(cp437ToUtf8(std::string_view("\x1B[2J\x00\x07", 6)), "\u2190[2J \u2022");
    EXPECT_EQ(cp437ToUtf8("\x80\xFF"), "\u00C7\u00A0");
}

}  // namespace
}  // namespace tavo::platform
