#pragma once
// Code page 437, the character set of the screen, of the files and of the printer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavo::platform {

// The glyph of every one of the 256 codes; control codes map to their graphic forms, so no
// byte ever reaches the terminal as a control character.
char32_t cp437ToUnicode(std::uint8_t code);
std::optional<std::uint8_t> unicodeToCp437(char32_t glyph);
std::string cp437ToUtf8(std::string_view text);
// For text that goes to a printer: control codes (line ends, form feed) stay what they are.
std::string cp437TextToUtf8(std::string_view text);

}  // namespace tavo::platform
