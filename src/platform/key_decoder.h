#pragma once
// Terminal input to key texts (see keyboard.h). Pure functions: the terminal feeds them what
// ncurses reads, so they can be checked without a terminal.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavo::platform {

// One get_wch result: a key code (isKeyCode, KEY_CODE_YES) or a character. Nothing for a
// resize, an unknown key, or a character that code page 437 cannot show.
std::optional<std::string> decodeCursesKey(int wch, bool isKeyCode);

// The bytes after an ESC that ncurses left undecoded because the terminal description does
// not match the terminal: the common CSI ("[A", "[5~", "[1;2A") and SS3 ("OA", "OP") forms.
// Modifiers are ignored, so Shift-Up is Up.
std::optional<std::string> decodeEscapeSequence(std::string_view bytesAfterEsc);

// True while bytesAfterEsc can still grow into a sequence (an ESC just followed by "[" or
// "O", or a CSI whose final byte has not come).
bool escapeSequenceIncomplete(std::string_view bytesAfterEsc);

// One get_wch result.
struct TerminalInput {
    int wch;
    bool isKeyCode;
};

// Reads terminal input until none is left and appends the keys it makes: keys curses decoded,
// characters, and the escape sequences it left undecoded (the bytes after an ESC are read for
// as long as they can still grow into one). A resize goes to onResize.
void decodeTerminalInput(const std::function<std::optional<TerminalInput>()>& read, std::deque<std::string>& keys,
                         const std::function<void()>& onResize);

}  // namespace tavo::platform
