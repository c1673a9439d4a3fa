/*
 * Turns curses key codes, characters and undecoded escape sequences into key texts. The read loop
 * sends each input one of three ways: a resize to the callback, an ESC to the sequence collector,
 * the rest to the single-key tables. The collector gathers bytes while they can still form a
 * sequence, then looks the result up. An input that cannot belong to the sequence is held back and
 * handed to the loop next, ahead of any new read.
 */
#include "platform/key_decoder.h"

#include <charconv>
#include <utility>

#include "platform/cp437.h"
#include "platform/curses_wide.h"
#include "platform/keyboard.h"

namespace tavo::platform {
namespace {

std::optional<std::string> decodeKeyCode(int code) {
    // F11 and above fall through to the default and give no key.
    if (code >= KEY_F(1) && code <= KEY_F(10)) return key::function(code - KEY_F(0));
    switch (code) {
        case KEY_UP: return key::Up;
        case KEY_DOWN: return key::Down;
        case KEY_LEFT: return key::Left;
        case KEY_RIGHT: return key::Right;
        case KEY_PPAGE: return key::PgUp;
        case KEY_NPAGE: return key::PgDn;
        case KEY_HOME: return key::Home;
        case KEY_END: return key::End;
        case KEY_IC: return key::Ins;
        case KEY_DC: return key::Del;
        case KEY_BTAB: return key::ShiftTab;
        case KEY_ENTER: return key::Enter;
        case KEY_BACKSPACE: return key::Backspace;
        default: return std::nullopt;
    }
}

std::optional<std::string> decodeCharacter(int wch) {
    switch (wch) {
        case '\n':
        case '\r': return key::Enter;
        case 127:
        case 8: return key::Backspace;
        default: break;
    }
    // Tab, Esc and the other control keys are their own key texts.
    if (wch >= 1 && wch < 32) return std::string(1, char(wch));
    if (wch < 32) return std::nullopt;
    const auto code = unicodeToCp437(char32_t(wch));
    // The glyphs of codes below 32 would arrive as control keys; character 0 would start an
    // extended key.
    if (!code || *code < 32) return std::nullopt;
    return std::string(1, char(*code));
}

std::optional<std::string> decodeSs3(char final) {
    switch (final) {
        case 'A': return key::Up;
        case 'B': return key::Down;
        case 'C': return key::Right;
        case 'D': return key::Left;
        case 'H': return key::Home;
        case 'F': return key::End;
        case 'P': return key::function(1);
        case 'Q': return key::function(2);
        case 'R': return key::function(3);
        case 'S': return key::function(4);
        default: return std::nullopt;
    }
}

std::optional<std::string> decodeTilde(int number) {
    switch (number) {
        case 1:
        case 7: return key::Home;
        case 2: return key::Ins;
        case 3: return key::Del;
        case 4:
        case 8: return key::End;
        case 5: return key::PgUp;
        case 6: return key::PgDn;
        default: break;
    }
    // The numbering skips 16, hence two offsets: 15 gives F5 and 17 gives F6.
    if (number >= 11 && number <= 15) return key::function(number - 10);
    if (number >= 17 && number <= 21) return key::function(number - 11);
    return std::nullopt;
}

// Wider than the digits and semicolons the decoder accepts: a sequence such as "[?1h" is collected
// up to its final byte and then rejected whole, not broken off at the "?".
bool isParameterByte(char c) { return c >= 0x30 && c <= 0x3F; }

constexpr std::size_t kLongestSequence = 16;

}  // namespace

std::optional<std::string> decodeCursesKey(int wch, bool isKeyCode) {
    return isKeyCode ? decodeKeyCode(wch) : decodeCharacter(wch);
}

std::optional<std::string> decodeEscapeSequence(std::string_view bytes) {
    if (bytes.size() == 2 && bytes[0] == 'O') return decodeSs3(bytes[1]);
    if (bytes.size() < 2 || bytes[0] != '[') return std::nullopt;

    // What lies between the "[" and the final byte: "1;2" for "[1;2A", empty for "[A".
    const std::string_view parameters = bytes.substr(1, bytes.size() - 2);
    for (char c : parameters)
        if (!(c == ';' || (c >= '0' && c <= '9'))) return std::nullopt;
    const char final = bytes.back();
    if (final == 'Z') return key::ShiftTab;
    // The letters mean the same keys in both forms, so the SS3 table serves here too and the
    // parameters are dropped.
    if (final != '~') return decodeSs3(final);

    // The key number comes first; a modifier may follow after ";".
    const std::string_view first = parameters.substr(0, parameters.find(';'));
    int number = 0;
    const auto [rest, failure] = std::from_chars(first.data(), first.data() + first.size(), number);
    // An empty number, as in "[~", or one too large for an int fails here.
    if (failure != std::errc{} || rest != first.data() + first.size()) return std::nullopt;
    return decodeTilde(number);
}

bool escapeSequenceIncomplete(std::string_view bytes) {
    if (bytes.empty()) return true;
    // Caps the collecting, so an endless run of parameter bytes cannot hold up the keys behind it.
    if (bytes.size() >= kLongestSequence) return false;
    if (bytes[0] == 'O') return bytes.size() == 1;
    if (bytes[0] != '[') return false;
    for (char c : bytes.substr(1))
        if (!isParameterByte(c)) return false;
    return true;
}

void decodeTerminalInput(const std::function<std::optional<TerminalInput>()>& read, std::deque<std::string>& keys,
                         const std::function<void()>& onResize) {
    std::optional<TerminalInput> heldBack;  // read past an escape sequence
    // Every read goes through here, so a held-back input keeps its place in the typing order.
    const auto next = [&]() -> std::optional<TerminalInput> {
        if (heldBack) return std::exchange(heldBack, std::nullopt);
        return read();
    };
    // curses hands over an ESC alone when the bytes after it match no key of the terminal's
    // description; the bytes already there may still be a key the fallback table knows.
    const auto decodeAfterEscape = [&] {
        std::string following;
        while (escapeSequenceIncomplete(following)) {
            const auto input = next();
            if (!input) break;
            // Sequences consist of printable ASCII only. Anything else, such as a second ESC, ends
            // this one and is left for the main loop, where it can begin a sequence of its own.
            if (input->isKeyCode || input->wch < 0x20 || input->wch > 0x7E) {
                heldBack = input;
                break;
            }
            following += char(input->wch);
        }
        // Nothing usable followed, so the Esc key itself was pressed.
        if (following.empty()) {
            keys.push_back(key::Esc);
            return;
        }
        if (auto decoded = decodeEscapeSequence(following)) {
            keys.push_back(std::move(*decoded));
            return;
        }
        // No known sequence: nothing typed is lost, the ESC and the bytes after it become separate
        // keys. ESC followed by "x" gives Esc, then x.
        keys.push_back(key::Esc);
        for (char c : following)
            if (auto decoded = decodeCursesKey(static_cast<unsigned char>(c), false)) keys.push_back(std::move(*decoded));
    };
    while (const auto input = next()) {
        // Tested before the key tables, which know no resize and would drop it silently.
        if (input->isKeyCode && input->wch == KEY_RESIZE) {
            onResize();
        } else if (!input->isKeyCode && input->wch == 27) {
            decodeAfterEscape();
        } else if (auto decoded = decodeCursesKey(input->wch, input->isKeyCode)) {
            keys.push_back(std::move(*decoded));
        }
    }
}

}  // namespace tavo::platform
