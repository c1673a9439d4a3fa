#pragma once
// The reading of an ASCII configuration file as one text in which every item is looked up by
// its whole tag, anywhere, and takes its value from the end of the line the tag stands on. So
// files written by hand or by the other programs read as far as their tags agree.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavo::shell {

// The bytes of a file that such a reader takes: the first 15000; a tag behind them is not seen.
inline constexpr std::size_t kTaggedTextBytes = 15000;

// The first place of a tag and the end of its line: the first CR behind the tag, or the end of
// the text when no CR follows (a last line without its line end).
struct TagLine {
    std::size_t tag = 0, end = 0;
};

// How the number at the end of a line is found.
struct NumberRule {
    // The scan back from the line end stops at a blank and, with this, also at a double quote
    // directly followed by a comma; the number text then begins at that comma.
    bool stopAtQuoteComma = true;
    // One leading "%" (a number that was too wide for its field) is dropped.
    bool dropPercent = false;
};

// A word that names a kind of tone in a tone line, and the tone codes of that kind.
struct ToneKind {
    std::string_view word;
    int firstCode, lastCode;
};

class TaggedText {
public:
    explicit TaggedText(std::string text) : text_(std::move(text)) {}

    std::optional<TagLine> find(std::string_view tag) const;
    // The number at the end of the tag's line (0 when it holds none, or without the tag).
    double number(const std::optional<TagLine>& line, NumberRule rule) const;
    // Whether `letter` is among the `count` characters that start `offset` places before the
    // line end (negative: before it); places outside the text are not looked at.
    bool holdsNear(const TagLine& line, std::ptrdiff_t offset, std::size_t count, char letter) const;
    // Whether the text from the tag to its line end holds `word`.
    bool lineHolds(const TagLine& line, std::string_view word) const;
    // The memo text of the tag's line; "" without the tag or when the line ends in two commas.
    std::string memoText(std::string_view tag) const;
    // The tone code whose table value equals the line's number exactly, searched among the
    // codes of every kind whose word the line holds (the last equal code wins); 0 for none.
    float toneCode(const TagLine& line, NumberRule rule, std::span<const ToneKind> kinds,
                   std::span<const float> toneTable) const;

private:
    std::string text_;
};

// Sign, digits and a point from the start of the text, as the programs' number reading takes
// them; 0 when the text starts with no number.
double leadingNumber(std::string_view text);
// A frequency in MHz as 100-Hz units in single precision; 0 for anything outside 0 to
// 9,999,999 units, which no cell holds.
float frequencyUnits(double megahertz);

}  // namespace tavo::shell
