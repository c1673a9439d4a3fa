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

// Maps an errno of a file operation to the DOS error number the error trap knows.
int dosErrorFromErrno(int errnoValue, bool onDirectoryPart = false);

}  // namespace tavo::platform
