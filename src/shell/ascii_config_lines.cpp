/*
 * Builds the lines and fields of the ASCII configuration file as strings without line ends. Both
 * line builders take their first field from asciiTagField; the flag, number and tone functions
 * make value texts for a caller to pass in.
 */
#include "shell/ascii_config_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/using_format.h"
#include "shell/number_format.h"

namespace tavo::shell {

namespace {

constexpr char Q = '"';

}  // namespace

std::string asciiTagField(std::string_view tag) {
    std::string field = "[" + std::string(tag) + "]";
    // The larger of the two sizes is used so that a long tag is not cut: "[AB07]" gains four
    // blanks, while a tag of nine characters stays at 11.
    field.resize(std::max<std::size_t>(field.size(), 10), ' ');
    return field;
}

std::string asciiOptionLine(std::string_view tag, std::string_view description, std::string_view value) {
    return Q + asciiTagField(tag) + Q + "," + Q + std::string(description) + Q + "," + Q + std::string(value) + Q;
}

std::string asciiFlagField(std::string_view flag) { return "       " + std::string(flag); }

std::string asciiNumberField(std::string_view pattern, double value) { return platform::formatUsing(pattern, {value}); }

std::string asciiToneValue(std::span<const float> toneTable, float cell) {
    const double code = std::nearbyint(cell);
    // Tested before the cast, since a negative or too large code must not become an index; a NaN
    // fails the comparison too and writes 0.
    const bool inTable = code >= 0 && code < static_cast<double>(toneTable.size());
    return numberToText(inTable ? toneTable[static_cast<std::size_t>(code)] : 0.0f);
}

std::string asciiChannelLine(std::string_view kind, int channel, std::string_view description, std::string_view label,
                             std::string_view tail) {
    char nn[8];
    std::snprintf(nn, sizeof nn, "%02d", channel % 100);
    std::string line = Q + asciiTagField(std::string(kind) + nn) + Q + "," + Q + std::string(description) + nn + Q + "," +
                       Q + std::string(label) + Q + std::string(tail);
    // Trims blanks of the tail alone: the label's closing quote stops the search, so blanks inside
    // the quotes stay.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

}  // namespace tavo::shell
