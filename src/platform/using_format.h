#pragma once
// Number and text templates: "#" is one digit position (numbers right-aligned, rounded to
// the decimals shown), "." the decimal point, "&" a text field taking the whole text, "_"
// followed by any character that character itself, any other character stands for itself.
// A number too wide for its positions is written in full behind "%".
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace tavo::platform {

using UsingValue = std::variant<double, std::string_view>;

std::string formatUsing(std::string_view pattern, std::initializer_list<UsingValue> values);

}  // namespace tavo::platform
