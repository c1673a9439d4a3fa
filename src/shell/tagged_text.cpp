#include "shell/tagged_text.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "shell/memo_text.h"

namespace tavo::shell {

namespace {

constexpr float kLargestFrequency = 9'999'999.0f;

}  // namespace

std::optional<TagLine> TaggedText::find(std::string_view tag) const {
    const std::size_t at = text_.find(tag);
    if (at == std::string::npos) return std::nullopt;
    return TagLine{at, std::min(text_.find('\r', at + tag.size()), text_.size())};
}

double TaggedText::number(const std::optional<TagLine>& line, NumberRule rule) const {
    if (!line) return 0.0;
    std::size_t start = line->tag;
    for (std::size_t i = line->end; i-- > line->tag;) {
        if (text_[i] == ' ') {
            start = i;
            break;
        }
        if (rule.stopAtQuoteComma && text_[i] == '"' && i + 1 < text_.size() && text_[i + 1] == ',') {
            start = i + 1;
            break;
        }
    }
    std::string_view value = std::string_view(text_).substr(start, line->end - start);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    if (rule.dropPercent && !value.empty() && value.front() == '%') value.remove_prefix(1);
    return leadingNumber(value);
}

bool TaggedText::holdsNear(const TagLine& line, std::ptrdiff_t offset, std::size_t count, char letter) const {
    const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(text_.size());
    const std::ptrdiff_t from = std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(line.end) + offset, 0, size);
    const std::ptrdiff_t to =
        std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(line.end) + offset + static_cast<std::ptrdiff_t>(count), 0, size);
    return std::string_view(text_).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)).find(letter) !=
           std::string_view::npos;
}

bool TaggedText::lineHolds(const TagLine& line, std::string_view word) const {
    return std::string_view(text_).substr(line.tag, line.end - line.tag).find(word) != std::string_view::npos;
}

std::string TaggedText::memoText(std::string_view tag) const {
    const std::optional<TagLine> line = find(tag);
    if (!line) return {};
    const std::string_view text = std::string_view(text_).substr(line->tag, line->end - line->tag);
    if (text.size() >= 2 && text.substr(text.size() - 2) == ",,") return {};
    return memoTextOfLine(text);
}

float TaggedText::toneCode(const TagLine& line, NumberRule rule, std::span<const ToneKind> kinds,
                           std::span<const float> toneTable) const {
    const double number = this->number(line, rule);
    if (!(std::abs(number) <= FLT_MAX)) return 0.0f;
    const float value = static_cast<float>(number);
    float code = 0.0f;
    for (const ToneKind& kind : kinds) {
        if (!lineHolds(line, kind.word)) continue;
        for (int c = kind.firstCode; c <= kind.lastCode && static_cast<std::size_t>(c) < toneTable.size(); ++c)
            if (toneTable[static_cast<std::size_t>(c)] == value) code = static_cast<float>(c);
    }
    return code;
}

double leadingNumber(std::string_view text) {
    std::size_t length = 0;
    if (length < text.size() && (text[length] == '+' || text[length] == '-')) ++length;
    bool point = false, digits = false;
    for (; length < text.size(); ++length) {
        const char c = text[length];
        if (c >= '0' && c <= '9') digits = true;
        else if (c == '.' && !point) point = true;
        else break;
    }
    if (!digits) return 0.0;
    return std::strtod(std::string(text.substr(0, length)).c_str(), nullptr);
}

float frequencyUnits(double megahertz) {
    const double units = megahertz * 10000.0;
    if (!(units >= 0.0 && units <= FLT_MAX)) return 0.0f;
    const float cell = static_cast<float>(units);
    return cell <= kLargestFrequency ? cell : 0.0f;
}

}  // namespace tavo::shell
