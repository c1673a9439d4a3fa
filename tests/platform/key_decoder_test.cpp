#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/curses_wide.h"
#include "platform/keyboard.h"
#include "support/terminal_inputs.h"

namespace tavo::platform {
namespace {

struct CursesCase {
    int wch;
    bool isKeyCode;
    std::optional<std::string> key;
};

TEST(DecodeCursesKey, GivesTheKeyTextOfEveryKeyTheProgramsKnow) {
    const CursesCase cases[] = {
        {KEY_F(1), true, key::function(1)},
        {KEY_F(10), true, key::function(10)},
        {KEY_UP, true, key::Up},
        {KEY_DOWN, true, key::Down},
        {KEY_LEFT, true, key::Left},
        {KEY_RIGHT, true, key::Right},
        {KEY_PPAGE, true, key::PgUp},
        {KEY_NPAGE, true, key::PgDn},
        {KEY_HOME, true, key::Home},
        {KEY_END, true, key::End},
        {KEY_IC, true, key::Ins},
        {KEY_DC, true, key::Del},
        {KEY_BTAB, true, key::ShiftTab},
        {KEY_ENTER, true, key::Enter},
        {KEY_BACKSPACE, true, key::Backspace},
        {'\r', false, key::Enter},
        {'\n', false, key::Enter},
        {127, false, key::Backspace},
        {8, false, key::Backspace},
        {9, false, key::Tab},
        {27, false, key::Esc},
        {3, false, std::string("\x03")},
        {'a', false, std::string("a")},
        {'Z', false, std::string("Z")},
        {' ', false, std::string(" ")},
        {0xE9, false, std::string("\x82")},  // e acute
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeCursesKey(c.wch, c.isKeyCode), c.key) << "wch " << c.wch;
}

TEST(DecodeCursesKey, DropsWhatNoKeyTextStandsFor) {
    const CursesCase cases[] = {
        {KEY_RESIZE, true, std::nullopt},
        {KEY_F(11), true, std::nullopt},  // the programs know F1 to F10
        {KEY_MOUSE, true, std::nullopt},
        {0, false, std::nullopt},          // would read as the start of an extended key
        {0x20AC, false, std::nullopt},     // euro sign: not in code page 437
        {0x263A, false, std::nullopt},     // the glyph of code 1 is not Ctrl-A
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeCursesKey(c.wch, c.isKeyCode), c.key) << "wch " << c.wch;
}

TEST(DecodeEscapeSequence, KnowsTheCommonCsiAndSs3Forms) {
    const std::pair<std::string_view, std::string> cases[] = {
        {"[A", key::Up},         {"[B", key::Down},       {"[C", key::Right},
        {"[D", key::Left},       {"OA", key::Up},         {"OB", key::Down},
        {"OC", key::Right},      {"OD", key::Left},       {"[H", key::Home},
        {"[F", key::End},        {"OH", key::Home},       {"OF", key::End},
        {"[1~", key::Home},      {"[2~", key::Ins},       {"[3~", key::Del},
        {"[4~", key::End},       {"[5~", key::PgUp},      {"[6~", key::PgDn},
        {"[7~", key::Home},      {"[8~", key::End},       {"OP", key::function(1)},
        {"OQ", key::function(2)}, {"OR", key::function(3)}, {"OS", key::function(4)},
        {"[11~", key::function(1)}, {"[12~", key::function(2)}, {"[13~", key::function(3)},
        {"[14~", key::function(4)}, {"[15~", key::function(5)}, {"[17~", key::function(6)},
        {"[18~", key::function(7)}, {"[19~", key::function(8)}, {"[20~", key::function(9)},
        {"[21~", key::function(10)}, {"[Z", key::ShiftTab},
        // Modifiers (Shift, Ctrl, Alt) leave the plain key.
        {"[1;2A", key::Up},      {"[1;5D", key::Left},    {"[3;5~", key::Del},
        {"[15;2~", key::function(5)}, {"[1;2P", key::function(1)},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(decodeEscapeSequence(bytes), expected) << bytes;
}

TEST(DecodeEscapeSequence, RejectsWhatIsNoKey) {
    for (std::string_view bytes :
         {"", "[", "O", "x", "[16~", "[22~", "[9~", "[~", "[;2~", "[1x~", "OAB", "[1;2", "Ox",
          "[E", "A"})
        EXPECT_EQ(decodeEscapeSequence(bytes), std::nullopt) << bytes;
}

TEST(EscapeSequenceIncomplete, WaitsOnlyForASequenceThatCanStillEnd) {
    const std::pair<std::string_view, bool> cases[] = {
        {"", true},      {"[", true},    {"O", true},     {"[1", true},   {"[1;2", true},
        {"[A", false},   {"OA", false},  {"[15~", false}, {"x", false},   {"[1;2A", false},
        {"[1111111111111111", false},  // no key is that long
    };
    for (const auto& [bytes, incomplete] : cases)
        EXPECT_EQ(escapeSequenceIncomplete(bytes), incomplete) << bytes;
}

// What the terminal reads in one go, as get_wch hands it over: characters, or key codes.
std::vector<std::string> keysOf(const std::vector<TerminalInput>& inputs, int* resizes = nullptr) {
    const testing::DecodedInput decoded = testing::decodeInputs(inputs);
    EXPECT_EQ(decoded.inputsRead, inputs.size());  // everything is read
    if (resizes) *resizes = decoded.resizes;
    return decoded.keys;
}

std::vector<TerminalInput> characters(const std::string& text) {
    std::vector<TerminalInput> inputs;
    for (char c : text) inputs.push_back({static_cast<unsigned char>(c), false});
    return inputs;
}

TEST(DecodeTerminalInput, TakesTheEscapeSequencesCursesLeftAndEverythingElseAsItCame) {
    const struct {
        std::vector<TerminalInput> inputs;
        std::vector<std::string> keys;
    } cases[] = {
        {characters("\x1b"), {key::Esc}},
        {characters("\x1b[A"), {key::Up}},
        {characters("\x1bOP\x1b[5~a"), {key::function(1), key::PgUp, "a"}},
        {characters("\x1b[1;2B"), {key::Down}},
        {characters("\x1bx"), {key::Esc, "x"}},                 // no sequence: both keys
        {characters("\x1b[9~"), {key::Esc, "[", "9", "~"}},     // a sequence no key has
        {characters("\x1b[\r"), {key::Esc, "[", key::Enter}},  // cut short by a control key
        {{{27, false}, {KEY_LEFT, true}}, {key::Esc, key::Left}},
        {characters("\x1b\x1b[C"), {key::Esc, key::Right}},
    };
    for (const auto& c : cases) EXPECT_EQ(keysOf(c.inputs), c.keys);
}

TEST(DecodeTerminalInput, AResizeIsNoKey) {
    int resizes = 0;
    EXPECT_EQ(keysOf({{'a', false}, {KEY_RESIZE, true}, {'b', false}}, &resizes), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(resizes, 1);
}

}  // namespace
}  // namespace tavo::platform
