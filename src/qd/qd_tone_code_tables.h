#pragma once
// The tone-code tables of the help pages, built from the program's tone table: CTCSS tones,
// DCS codes with their inverted codes, and the external-decoder delays.
#include <string>
#include <vector>

namespace tavo::qd {

// The inverted code of a DCS code (both as their three octal digits read as decimal, 23 for
// 023): the code that a receiver decodes when the polarity of the signal is reversed.
// `standardCodes` are the codes the inverted one is chosen from.
int invertedDcsCode(int code, const std::vector<int>& standardCodes);

// The delay of an external-decoder code (155 to 189) as the page writes it: "0", ".10", "1.06".
std::string decoderDelayText(int code);

std::vector<std::string> ctcssTableRows(const std::vector<float>& toneTable);
std::vector<std::string> dcsTableRows(const std::vector<float>& toneTable);
std::vector<std::string> decoderDelayRows();

}  // namespace tavo::qd
