#pragma once
// The tone-code tables of the help pages, built from the program's tone table: CTCSS tones,
// DCS codes with their inverted codes, and the external-decoder delays.
#include <string>
#include <vector>

namespace tavo::qd {

// The delay of an external-decoder code (155 to 189) as the page writes it: "0", ".10", "1.06".
std::string decoderDelayText(int code);

std::vector<std::string> ctcssTableRows(const std::vector<float>& toneTable);
std::vector<std::string> dcsTableRows(const std::vector<float>& toneTable);
std::vector<std::string> decoderDelayRows();

}  // namespace tavo::qd
