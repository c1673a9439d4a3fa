// libFuzzer entry: any input as what the terminal hands the keyboard, one get_wch result after
// the other. Each input byte is a character; FEh takes the three bytes after it as a wide
// character and FFh the two after it as a key code of curses. Every input must be read, and
// every key made must be a key text the programs know: one character other than 0, or 0 and
// the scan code of an extended key; no input makes more than one key, except that the bytes
// after an ESC that form no sequence come as keys of their own.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/curses_wide.h"
#include "platform/key_decoder.h"
#include "platform/keyboard.h"
#include "support/terminal_inputs.h"

namespace {

using namespace tavo::platform;

const std::set<std::string>& extendedKeys() {
    static const std::set<std::string> keys = [] {
        std::set<std::string> k{key::Up,  key::Down, key::Left, key::Right, key::PgUp, key::PgDn,
                                key::Home, key::End, key::Ins,  key::Del,   key::ShiftTab};
        for (int n = 1; n <= 10; ++n) k.insert(key::function(n));
        return k;
    }();
    return keys;
}

std::vector<TerminalInput> inputsOf(const std::uint8_t* data, std::size_t size) {
    std::vector<TerminalInput> inputs;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFE && i + 3 < size) {
            const long wide = (long(data[i + 1]) << 16 | long(data[i + 2]) << 8 | data[i + 3]) % 0x110000;
            inputs.push_back({static_cast<int>(wide), false});
            i += 3;
        } else if (data[i] == 0xFF && i + 2 < size) {
            const int code = KEY_MIN + (data[i + 1] << 8 | data[i + 2]) % (KEY_MAX - KEY_MIN + 1);
            inputs.push_back({code, true});
            i += 2;
        } else {
            inputs.push_back({data[i], false});
        }
    }
    return inputs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<TerminalInput> inputs = inputsOf(data, size);
    const tavo::testing::DecodedInput decoded = tavo::testing::decodeInputs(inputs);
    if (decoded.inputsRead != inputs.size()) std::abort();
    if (decoded.keys.size() > inputs.size()) std::abort();
    for (const std::string& k : decoded.keys) {
        const bool ordinary = k.size() == 1 && k[0] != '\0';
        if (!ordinary && !extendedKeys().count(k)) std::abort();
    }
    return 0;
}
