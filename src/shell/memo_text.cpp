#include "shell/memo_text.h"

#include <algorithm>

namespace tavo::shell {

std::string memoText(std::span<const std::uint8_t> bytes, std::string_view tag) {
    const auto found = std::search(bytes.begin(), bytes.end(), tag.begin(), tag.end(),
                                   [](std::uint8_t b, char c) { return b == static_cast<std::uint8_t>(c); });
    if (found == bytes.end()) return "";
    // Indexes from 0: the text may take the bytes first .. end-1.
    const std::size_t first = static_cast<std::size_t>(found - bytes.begin());
    std::size_t end = first;
    while (end < bytes.size() && bytes[end] != '\r') ++end;
    while (end > first && (bytes[end - 1] == '"' || bytes[end - 1] == ',')) --end;
    std::size_t start = end;
    while (start > first && bytes[start - 1] != ']' && bytes[start - 1] != '"') --start;
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                       bytes.begin() + static_cast<std::ptrdiff_t>(end));
}

}  // namespace tavo::shell
