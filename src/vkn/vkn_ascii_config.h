#pragma once
// The VKN form of the ASCII configuration file: 10 option lines, then five lines for each of
// the 20 channels; and its reading by tag from a text of any origin.
#include <string>
#include <vector>

#include "shell/tagged_text.h"
#include "vkn/vkn_program.h"

namespace tavo::vkn {

constexpr int kAsciiConfigLines = 10 + 5 * kChannels;

// The lines of the export, without their CR LF.
std::vector<std::string> asciiConfigLines(const VknProgram& program);
// Every cell, option and memo field from the text, one dot on the screen per cell; every
// value within what the rest of the program can use.
void readAsciiConfig(VknProgram& program, const shell::TaggedText& text);

}  // namespace tavo::vkn
