// Numbers as the programs write them: the shortest decimal text of a single-precision value
// and the MHz text of a frequency in 100-Hz units.
#include "shell/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tavo::shell {

namespace {

// Left-pads with zeros to width; a longer text stays whole, so a value beyond the expected
// range shows all its digits instead of losing its leading ones.
std::string zeroPadded(const std::string& digits, std::size_t width) {
    return digits.size() >= width ? digits : std::string(width - digits.size(), '0') + digits;
}

}  // namespace

std::string numberToText(float value) {
    if (!std::isfinite(value)) {
        char text[16];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        return text;
    }
    if (value == 0.0f) return "0";
    // Seven significant digits as mantissa digits and a decimal exponent, then written out in
    // plain positional form: never an exponent, whatever the magnitude.
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.6e", static_cast<double>(std::fabs(value)));
    std::string digits;
    const char* p = scientific;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;

    std::string whole, fraction;
    const int wholeDigits = exponent + 1;
    if (wholeDigits <= 0) {
        fraction = std::string(static_cast<std::size_t>(-wholeDigits), '0') + digits;
    } else if (static_cast<std::size_t>(wholeDigits) >= digits.size()) {
        whole = digits + std::string(static_cast<std::size_t>(wholeDigits) - digits.size(), '0');
    } else {
        whole = digits.substr(0, static_cast<std::size_t>(wholeDigits));
        fraction = digits.substr(static_cast<std::size_t>(wholeDigits));
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

    std::string text = value < 0 ? "-" : "";
    text += whole;
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

std::string digitsOfValue(float value, std::size_t width) {
    const std::string text = std::string(width, '0') + numberToText(value);
    return text.substr(text.size() - width);
}

float valueOfDigits(const std::string& digits) { return std::strtof(digits.c_str(), nullptr); }

std::string formatFrequency(float frequency) {
    // A whole number of 100-Hz units first, so a value just below a MHz boundary cannot split
    // into the lower MHz and a fraction that rounds up to 10000.
    const double units = std::floor(static_cast<double>(frequency) + 0.5);
    const double whole = std::floor(units / 10000.0);
    const double fraction = units - whole * 10000.0;
    return " " + zeroPadded(numberToText(static_cast<float>(whole)), 3) + "." +
           zeroPadded(numberToText(static_cast<float>(fraction)), 4);
}

}  // namespace tavo::shell
