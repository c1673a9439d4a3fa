#pragma once
// The line form of the ASCII configuration file, the same in every program: quoted fields
// separated by single commas, an option line of tag, description and value field, a channel
// line of tag, description with the channel number, label and value.
#include <span>
#include <string>
#include <string_view>

namespace tavo::shell {

// "[" tag "]" padded with blanks to 10 characters.
std::string asciiTagField(std::string_view tag);
// Q tag field Q , Q description Q , Q value Q.
std::string asciiOptionLine(std::string_view tag, std::string_view description, std::string_view value);
// A flag behind 7 blanks.
std::string asciiFlagField(std::string_view flag);
// A number in its digit positions ("      ##", "    #.##"), behind "%" when too wide.
std::string asciiNumberField(std::string_view pattern, double value);
// The value of a tone line: the table entry of the tone cell taken to the nearest whole code
// (halves to even); a code the table has no entry for writes 0.
std::string asciiToneValue(std::span<const float> toneTable, float cell);
// Q tag field Q , Q description and nn Q , Q label Q, then `tail` (a comma and the value, or
// nothing), with trailing blanks removed; nn is the channel in two digits.
std::string asciiChannelLine(std::string_view kind, int channel, std::string_view description, std::string_view label,
                             std::string_view tail);

}  // namespace tavo::shell
