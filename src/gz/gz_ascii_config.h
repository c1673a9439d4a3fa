#pragma once
// The GZ form of the ASCII configuration file: 12 option lines, then four lines for each
// channel that has a receive frequency; and its reading by tag from a text of any origin.
#include <string>
#include <vector>

#include "gz/gz_program.h"
#include "shell/tagged_text.h"

namespace tavo::gz {

constexpr int kAsciiOptionLines = 12;

// The lines of the export, without their CR LF.
std::vector<std::string> asciiConfigLines(const GzProgram& program);
// Every cell, option and memo field from the text, one dot on the screen per cell; every
// value within what the rest of the program can use.
void readAsciiConfig(GzProgram& program, const shell::TaggedText& text);

}  // namespace tavo::gz
