#pragma once
// The QD form of the ASCII configuration file: 18 option lines, then eight lines for each of
// the 99 channels; and the reading of such lines, by tag, from files of any origin.
#include <string>
#include <string_view>
#include <vector>

#include "qd/qd_program.h"

namespace tavo::qd {

constexpr int kAsciiConfigLines = 18 + 8 * kChannels;

// The lines of the export, without their CR LF.
std::vector<std::string> asciiConfigLines(const QdProgram& program);

// The values an import starts from: options to their defaults, every cell 0, an empty Name
// and Serial # as one blank; RR, LMCP, MESSAGE, alpha tags and DTMF digits are kept.
void resetForAsciiImport(QdProgram& program);
// One line of an ASCII configuration file (without its line end): every tag it holds sets
// its item, each value brought within the item's bounds.
void importAsciiLine(QdProgram& program, std::string_view line);

}  // namespace tavo::qd
