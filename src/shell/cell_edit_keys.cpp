#include "shell/cell_edit_keys.h"

namespace tavo::shell {

bool EditKeys::take(const std::string& key) const {
    const bool extended = key.size() == 2 && key[0] == '\0';
    switch (by) {
    case By::Characters: return key.size() == 1 && characters.find(key[0]) != std::string_view::npos;
    case By::ScanCode: return extended && static_cast<unsigned char>(key[1]) == scanCode;
    case By::AnyExtendedKey: return extended;
    case By::AnyCharacter: return key.size() == 1;
    case By::AnyKey: return true;
    }
    return false;
}

}  // namespace tavo::shell
