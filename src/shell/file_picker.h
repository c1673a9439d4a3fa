#pragma once
// The "List and/or Load" page of the file menu: the binary configuration files of the
// current directory in a grid of 4 columns by 16 rows, a preview of the Name and Serial #
// stored in the selected one, and a load with Enter.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/shell.h"

namespace tavo::shell {

void browseBinaryFiles(Shell& shell);
// Fills shell.FileNameList from entry 1 with the binary configuration files found, sorted;
// count := the number found + 1. Left as it was when the directory cannot be listed.
// afterFileStep runs after every step that may have brought up a page of the error trap.
void collectConfigFileNames(Shell& shell, int& count, const std::function<void()>& afterFileStep);
// Sorts entries low to high in character-code order.
void sortFileNames(std::vector<std::string>& list, int low, int high);

// The memo text a file holds under tag ("[MEMO1]", "[MEMO2]"), as the preview shows it.
std::string memoPreviewValue(std::string_view bytes, std::string_view tag);
// True for the first bytes of a binary configuration file: "[MEMO1]" among them, and a byte
// below 32 (other than CR and LF) or from 128 up among the first 100.
bool looksLikeBinaryConfig(std::string_view firstBytes);

}  // namespace tavo::shell
