#pragma once
// DOS file names on a Linux directory tree.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavo::platform {

// One 8.3 name in capitals: base of 1 to 8 characters, extension of 0 to 3.
struct DosName {
    std::string base, extension;
    std::string text() const { return extension.empty() ? base : base + "." + extension; }
};

// Makes the DOS name of one path component as DOS would: capitals, base names longer than
// 8 and extensions longer than 3 characters cut; nothing when DOS refuses the name.
std::optional<DosName> toDosName(std::string_view component);
// True when an existing file's name is already a valid 8.3 name (any case).
bool isDosName(std::string_view fileName);

struct ResolvedPath {
    int error = 0;                   // 0, or the DOS error number of a bad path
    std::filesystem::path path;      // the existing entry, or where a new one is created
    bool exists = false;
};

// Resolves "C:\SUB\NAME.EXT" (drive prefix C: or none, backslash or slash separators)
// against the directory: every component matched without regard to case, a new last
// component created in capitals. Another drive gives 71, a bad name 64, a missing
// directory part 76.
ResolvedPath resolveDosPath(const std::filesystem::path& currentDirectory, std::string_view dosPath);

// Matches a name against a DOS pattern with '?' and '*' ("????????.???").
bool matchesDosPattern(const DosName& name, std::string_view pattern);

// What a failing call was doing: reading or writing a file, or reading (listing, passing) or
// writing (creating or renaming an entry in) a directory on the way to it.
enum class FileAccess { ReadFile, WriteFile, ReadDirectory, WriteDirectory };

// Maps an errno of a file operation to the DOS error number the error trap knows. Permission
// refused is write protect (70) for a write and a path or file access error (75) for a read;
// every errno DOS has no word for is a disk media error (72), since 57 and 69 belong to the
// serial port.
int dosErrorFromErrno(int errnoValue, FileAccess access);

}  // namespace tavo::platform
