#pragma once
// The key tables of the configuration menus: a handler by one-character key, or by the code
// of a key's last character (the scan code of an extended key).
#include <span>
#include <string>
#include <string_view>

namespace tavo::shell {

template <class Program>
struct KeyHandler {
    std::string_view key;
    void (*run)(Program&);
};

template <class Program>
struct ScanCodeHandler {
    int scanCode;
    void (*run)(Program&);
};

// Runs the first handler whose key equals the key; false when none does.
template <class Program>
bool runFirstEqualKey(std::span<const KeyHandler<Program>> handlers, Program& program, const std::string& key) {
    for (const KeyHandler<Program>& handler : handlers) {
        if (handler.key == key) {
            handler.run(program);
            return true;
        }
    }
    return false;
}

// Runs every handler whose key equals the key.
template <class Program>
void runEveryEqualKey(std::span<const KeyHandler<Program>> handlers, Program& program, const std::string& key) {
    for (const KeyHandler<Program>& handler : handlers)
        if (handler.key == key) handler.run(program);
}

// Runs every handler whose code equals the code of the key's last character.
template <class Program>
void runEveryEqualScanCode(std::span<const ScanCodeHandler<Program>> handlers, Program& program,
                           const std::string& key) {
    if (key.empty()) return;
    const int code = static_cast<unsigned char>(key.back());
    for (const ScanCodeHandler<Program>& handler : handlers)
        if (handler.scanCode == code) handler.run(program);
}

}  // namespace tavo::shell
