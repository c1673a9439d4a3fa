#include "platform/keyboard.h"

#include <cctype>

namespace tavo::platform {

Keyboard::Keyboard(KeySource& source, const BiosDataArea& bios) : source_(source), bios_(bios) {}

void Keyboard::pump() {
    while (auto key = source_.nextKey()) buffer_.push_back(std::move(*key));
}

std::string Keyboard::read() {
    pump();
    if (buffer_.empty()) return "";
    std::string key = std::move(buffer_.front());
    buffer_.pop_front();
    // Caps Lock on a PC swaps the case of letters: Shift with Caps Lock gives small letters.
    if (key.size() == 1 && (bios_.peek(BiosDataArea::kKeyboardFlags) & BiosDataArea::kCapsLock)) {
        const unsigned char c = static_cast<unsigned char>(key[0]);
        if (c < 128 && std::isalpha(c))
            key[0] = static_cast<char>(std::isupper(c) ? std::tolower(c) : std::toupper(c));
    }
    return key;
}

bool Keyboard::keyWaiting() {
    pump();
    return !buffer_.empty();
}

void Keyboard::discardTypeAhead() {
    pump();
    buffer_.clear();
}

}  // namespace tavo::platform
