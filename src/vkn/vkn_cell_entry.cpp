#include "vkn/vkn_cell_entry.h"

#include "shell/number_format.h"

namespace tavo::vkn {

std::string toneDigitsAfter(const std::string& digits, char digit, int limit) {
    std::string lastTwo = "00" + digits;
    lastTwo = lastTwo.substr(lastTwo.size() - 2);
    if (shell::valueOfDigits(lastTwo + digit) > static_cast<float>(limit)) return std::string("0") + lastTwo[1] + digit;
    return lastTwo + digit;
}

std::string toneKind(float code) {
    if (code > 0 && code <= 38) return "(CTCSS)";
    if (code >= 40 && code <= 143) return "(DCS)";
    if (code >= 144 && code <= 160) return "(EXT.)";
    return "(NONE)";
}

}  // namespace tavo::vkn
