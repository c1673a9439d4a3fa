/*
 * Extracts a memo from raw file bytes: memoText isolates the tag's line and memoTextOfLine strips
 * its punctuation.
 */
#include "shell/memo_text.h"

#include <algorithm>

namespace tavo::shell {

std::string memoText(std::span<const std::uint8_t> bytes, std::string_view tag) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t first = text.find(tag);
    if (first == std::string_view::npos) return "";
    const std::size_t end = std::min(text.find('\r', first), text.size());
    return memoTextOfLine(text.substr(first, end - first));
}

std::string memoTextOfLine(std::string_view line) {
    while (!line.empty() && (line.back() == '"' || line.back() == ',')) line.remove_suffix(1);
    const std::size_t cut = line.find_last_of("]\"");
    if (cut != std::string_view::npos) line.remove_prefix(cut + 1);
    return std::string(line);
}

}  // namespace tavo::shell
