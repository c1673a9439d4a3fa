#pragma once
// Reading the directory list file "DIRTEMP1.$$$" that the lister writes: the file picker and
// the memo hunt make room for it, have it written, and read it back as 16-byte records.
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/shell.h"

namespace tavo::shell {

inline constexpr std::string_view kDirectoryListFile = "DIRTEMP1.$$$";
inline constexpr int kDirectoryRecordBytes = 16;

// Writes `lines` lines of 250 NUL bytes under the list file's name as file 2, so that a full,
// write-protected or unready disk reaches the error trap before the lister runs (the lister
// itself reports nothing). A symbolic link of that name is removed first (the link only); a
// directory or any other file that is no regular file still reaches the trap. False when that
// failed; a file that was created is removed again.
bool prepareDirectoryListFile(Shell& shell, int lines);

// The file name of one record: the base and the extension without their padding blanks, with
// the dot between them also when there is no extension ("MID."), which opens the file MID.
std::string listedFileName(std::string_view record);
std::uint32_t listedFileSize(std::string_view record);

}  // namespace tavo::shell
