#include "shell/digit_field_keys.h"

namespace tavo::shell {

void eraseDigitBefore(std::string& editDigits, std::int16_t& editPosition) {
    if (static_cast<std::size_t>(editPosition) <= editDigits.size())
        editDigits[static_cast<std::size_t>(editPosition - 1)] = '0';
    --editPosition;
}

}  // namespace tavo::shell
