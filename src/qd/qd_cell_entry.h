#pragma once
// The rules by which typed keys change the digits of a cell under edit and the DTMF field of
// a channel. EditDigits is a text of digits; the position counts the digits already passed.
#include <cstdint>
#include <string>

namespace tavo::qd {

// A digit typed into a frequency or flag cell: it overwrites the digit after the position,
// which then moves on; past the last digit the key is ignored.
void enterDigit(std::string& editDigits, std::int16_t& editPosition, char digit);

// A digit typed into a tone cell. At position 3 it enters from the right like a calculator
// (a hundreds digit above 1 drops to 0); after Del (position 0) a first digit 2 to 9 is taken
// as the tens digit. The code never exceeds 189.
void enterToneDigit(std::string& editDigits, std::int16_t& editPosition, char digit);

// The DTMF field of a channel, 4 characters: typed characters enter from the right and push
// the first out; Backspace drops the last one.
std::string pushDtmfCharacter(const std::string& field, char character);
std::string dropLastDtmfCharacter(const std::string& field);
// While edited the field stands right-aligned; it is stored left-aligned.
std::string rightAligned(const std::string& field, std::size_t width);
std::string leftAligned(const std::string& field, std::size_t width);

}  // namespace tavo::qd
