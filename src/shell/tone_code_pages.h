#pragma once
// The tone-code tables of the help pages: CTCSS tones and DCS codes with their inverted codes,
// laid out in columns.
#include <string>
#include <vector>

namespace tavo::shell {

// The inverted code of a DCS code (both as their three octal digits read as decimal, 23 for
// 023): the code that a receiver decodes when the polarity of the signal is reversed.
// `standardCodes` are the codes the inverted one is chosen from.
int invertedDcsCode(int code, const std::vector<int>& standardCodes);

// "001 =  67.0": a tone code and its tone in Hz.
std::string ctcssEntry(int code, float tone);
// "051= 023:047": a tone code, its DCS code and the inverted code.
std::string dcsEntry(int code, int dcsCode, int invertedCode);

// The DCS entries of the tone codes first to last of a tone table, in code order.
std::vector<std::string> dcsEntries(const std::vector<float>& toneTable, int first, int last);

// Entries laid out down the columns, `rows` a column: each row starts with `indent` and each
// entry but the row's last is padded to `columnWidth`.
std::vector<std::string> rowsDownColumns(const std::vector<std::string>& entries, std::size_t rows,
                                         const std::string& indent, std::size_t columnWidth);

}  // namespace tavo::shell
