#pragma once
// The lines of the configuration screens' right-hand panels, a key in bright followed by what
// it does, and the Name and Serial # row.
#include <span>
#include <string>
#include <utility>

#include "shell/row_writer.h"
#include "shell/shell.h"

namespace tavo::shell {

// Every line here stops at column 80 of its own row: what does not fit is cut there.

// At row, column: keyPart in colour 15 on 0, then rest in 7 on 0 (15 on 0 when restBright);
// the colour is 7 on 0 afterwards. The row's writer goes on behind rest.
RowWriter writeKeyed(platform::Console& screen, int row, int column, const std::string& keyPart,
                     const std::string& rest, bool restBright = false);

// A line of the key menu: the key part, the separator ("  = ", or "= " behind a key part of
// three characters) and the text.
void writeKeyMenuLine(platform::Console& screen, int row, int column, const std::string& keyPart,
                      const std::string& text);

// The key menu from firstRow down, one line an entry of key part and text, and below it the
// "ARROWS" line.
void writeKeyMenu(platform::Console& screen, int firstRow, int column,
                  std::span<const std::pair<std::string, std::string>> entries);

// A row of the option panel: the key, "  = ", then the label with its value, bright while the
// option's key is armed.
void writeOptionRow(platform::Console& screen, int row, int column, const std::string& key,
                    const std::string& labelAndValue, bool armed = false);

// Row 2: 51 blanks, then "Name: " with the last 21 characters of the Name and, at column 29,
// "Serial #: " with the last 11 of the Serial #, in colour 15 on 0.
void drawMemoFieldsRow(Shell& shell);

}  // namespace tavo::shell
