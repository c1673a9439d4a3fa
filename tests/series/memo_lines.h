#pragma once
// The lines that end a saved configuration file of a series: its memo fields, the serial
// number as the series keeps it.
#include <string>

#include "shell/shell.h"

namespace tavo::testing {

template <class Row>
std::string memoLines(const shell::MemoFieldsText& m) {
    return "[MEMO1]" + m.name + "\r\n[MEMO2]" + Row::serialAsSaved(m.serialNumber) + "\r\n";
}

}  // namespace tavo::testing
