#pragma once
// The memo text behind a tag such as "[MEMO1]" in the bytes of a configuration file.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tavo::shell {

// The tags of the two memo fields in the configuration files: the Name and the Serial #.
inline constexpr std::string_view kNameTag = "[MEMO1]", kSerialNumberTag = "[MEMO2]";

// The text from the tag up to the next CR, without trailing double quotes and commas, and
// only the part after the last closing bracket or double quote; "" when the tag is absent.
// With no CR behind the tag the text runs to the end of the bytes.
std::string memoText(std::span<const std::uint8_t> bytes, std::string_view tag);

// The memo text of a line that runs from its tag up to (not including) its line end: the line
// without its trailing double quotes and commas, from behind the last "]" or double quote.
std::string memoTextOfLine(std::string_view line);

}  // namespace tavo::shell
