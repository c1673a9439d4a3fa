#include "platform/using_format.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace tavo::platform {

namespace {

struct Field {
    enum class Kind { None, Text, Number } kind = Kind::None;
    std::size_t length = 0;
    int integerPositions = 0;
    bool hasPoint = false;
    int decimals = 0;
};

std::size_t countHashes(std::string_view pattern, std::size_t from) {
    std::size_t count = 0;
    while (from + count < pattern.size() && pattern[from + count] == '#') {
        ++count;
    }
    return count;
}

// A numeric field is a run of "#" with at most one "." in it or at its start; a "." with no
// "#" beside it is an ordinary character (the full stop of "chan.").
Field fieldAt(std::string_view pattern, std::size_t at) {
    Field field;
    if (pattern[at] == '&') {
        field.kind = Field::Kind::Text;
        field.length = 1;
        return field;
    }
    const std::size_t integers = countHashes(pattern, at);
    std::size_t end = at + integers;
    const bool point = end < pattern.size() && pattern[end] == '.';
    std::size_t decimals = 0;
    if (point) {
        decimals = countHashes(pattern, end + 1);
        if (integers == 0 && decimals == 0) {
            return field;
        }
        end += 1 + decimals;
    } else if (integers == 0) {
        return field;
    }
    field.kind = Field::Kind::Number;
    field.length = end - at;
    field.integerPositions = static_cast<int>(integers);
    field.hasPoint = point;
    field.decimals = static_cast<int>(decimals);
    return field;
}

struct DecimalText {
    std::string integers;  // no leading zeros; "0" for a value below 1
    std::string fraction;  // exactly the field's decimals
};

// The shortest decimal text that reads back as the value. A value that is exactly single
// precision is taken at single precision, as the programs keep their numbers, so that a
// frequency such as 146.525 rounds from "146.525" and not from its binary neighbour.
std::string shortestScientific(double magnitude) {
    char buffer[64];
    std::to_chars_result result;
    if (magnitude <= FLT_MAX && static_cast<double>(static_cast<float>(magnitude)) == magnitude) {
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(magnitude),
                               std::chars_format::scientific);
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    }
    return std::string(buffer, result.ptr);
}

// Rounds half away from zero on the decimal digits of the value.
DecimalText roundToDecimals(double magnitude, int decimals) {
    const std::string scientific = shortestScientific(magnitude);
    const std::size_t exponentAt = scientific.find('e');
    std::string digits;
    for (std::size_t i = 0; i < exponentAt; ++i) {
        if (scientific[i] != '.') {
            digits.push_back(scientific[i]);
        }
    }
    const int exponent = std::atoi(scientific.c_str() + exponentAt + 1);

    std::string integers;
    std::string fraction;
    if (exponent >= 0) {
        const auto integerCount = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() < integerCount) {
            digits.append(integerCount - digits.size(), '0');
        }
        integers = digits.substr(0, integerCount);
        fraction = digits.substr(integerCount);
    } else {
        integers.push_back('0');
        fraction.assign(static_cast<std::size_t>(-exponent - 1), '0');
        fraction += digits;
    }

    const auto kept = static_cast<std::size_t>(decimals);
    bool roundUp = false;
    if (fraction.size() > kept) {
        roundUp = fraction[kept] >= '5';
        fraction.resize(kept);
    } else {
        fraction.append(kept - fraction.size(), '0');
    }
    std::string all = integers + fraction;
    if (roundUp) {
        std::size_t i = all.size();
        while (i > 0 && all[i - 1] == '9') {
            all[--i] = '0';
        }
        if (i == 0) {
            all.insert(all.begin(), '1');
        } else {
            ++all[i - 1];
        }
    }
    DecimalText text;
    text.fraction = all.substr(all.size() - kept);
    text.integers = all.substr(0, all.size() - kept);
    const std::size_t firstNonZero = text.integers.find_first_not_of('0');
    text.integers = firstNonZero == std::string::npos ? "0" : text.integers.substr(firstNonZero);
    return text;
}

std::string formatNumber(double value, const Field& field) {
    const DecimalText text = roundToDecimals(std::fabs(value), field.decimals);
    const bool zero = text.integers == "0" && text.fraction.find_first_not_of('0') == std::string::npos;
    const std::string sign = value < 0 && !zero ? "-" : "";
    const std::string tail = field.hasPoint ? "." + text.fraction : "";
    const auto positions = static_cast<std::size_t>(field.integerPositions);

    std::string head = sign + text.integers;
    if (head.size() > positions && text.integers == "0" && sign.size() <= positions) {
        head = sign;  // no room for the zero before the point: ".55"
    }
    if (head.size() > positions) {
        return "%" + sign + text.integers + tail;
    }
    return std::string(positions - head.size(), ' ') + head + tail;
}

}  // namespace

std::string formatUsing(std::string_view pattern, std::initializer_list<UsingValue> values) {
    std::string out;
    auto value = values.begin();
    std::size_t at = 0;
    bool fieldInPass = false;
    while (true) {
        if (at == pattern.size()) {
            // Values left over start the template again, as long as it has a field at all.
            if (value == values.end() || !fieldInPass) {
                break;
            }
            at = 0;
            fieldInPass = false;
            continue;
        }
        // "_" prints the character after it as it stands ("_." a point, not a decimal point).
        if (pattern[at] == '_' && at + 1 < pattern.size()) {
            out.push_back(pattern[at + 1]);
            at += 2;
            continue;
        }
        const Field field = fieldAt(pattern, at);
        if (field.kind == Field::Kind::None) {
            out.push_back(pattern[at++]);
            continue;
        }
        if (value == values.end()) {
            break;
        }
        if (field.kind == Field::Kind::Text) {
            const auto* text = std::get_if<std::string_view>(&*value);
            if (text == nullptr) {
                throw std::invalid_argument("formatUsing: a number for a text field");
            }
            out += *text;
        } else {
            const auto* number = std::get_if<double>(&*value);
            if (number == nullptr) {
                throw std::invalid_argument("formatUsing: a text for a number field");
            }
            out += formatNumber(*number, field);
        }
        ++value;
        fieldInPass = true;
        at += field.length;
    }
    return out;
}

}  // namespace tavo::platform
