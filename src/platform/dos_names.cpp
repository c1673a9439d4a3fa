/*
 * Turns DOS paths into Linux paths by walking the directory tree one component at a time. Each
 * component is reduced to its 8.3 form in capitals, then looked up by listing the directory
 * reached so far, since Linux itself tells upper from lower case. The spelling found on disk is
 * what goes into the resulting path. Failures come back as DOS error numbers in the result, with
 * errno values translated by the mapping at the end. Nothing is cached between calls, so a result
 * holds only as long as the directory stays unchanged.
 */
#include "platform/dos_names.h"

#include <cerrno>
#include <system_error>

#include "platform/error_dispatch.h"

namespace tavo::platform {
namespace fs = std::filesystem;

namespace {

bool isRefusedCharacter(unsigned char c) {
    // The parameter is unsigned so that bytes from 128 up are not taken for negative values below
    // 32; they are accepted.
    if (c < 32 || c == 127) return true;
    static constexpr std::string_view refused = "\"*+,/:;<=>?[\\]| ";
    return refused.find(static_cast<char>(c)) != std::string_view::npos;
}

char toCapital(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string capitals(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = toCapital(c);
    return out;
}

// The entry of `directory` whose DOS name is `name`: the one spelt in capitals when there
// are several, else the first in name order. Entries that are not 8.3 names never match,
// so a long Linux name is never taken for its cut DOS form.
std::optional<std::string> findEntry(const fs::path& directory, const DosName& name, int& error) {
    // `error` is written only on failure, so the caller must set it to 0 beforehand.
    std::error_code ec;
    fs::directory_iterator it(directory, ec);
    if (ec) {
        error = dosErrorFromErrno(ec.value(), FileAccess::ReadDirectory);
        return std::nullopt;
    }
    const std::string wanted = name.text();
    std::optional<std::string> best;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (!isDosName(entry) || capitals(entry) != wanted) continue;
        if (entry == wanted) return entry;
        // Listing order is arbitrary, so the smallest name is kept to give a repeatable choice: of
        // "readme.txt" and "Readme.txt" the second wins, as 'R' sorts before 'r'.
        if (!best || entry < *best) best = entry;
    }
    // A failed increment also ends the loop, so `best` may come from a partial listing; the caller
    // has to test the error before using the entry.
    if (ec) error = dosErrorFromErrno(ec.value(), FileAccess::ReadDirectory);
    return best;
}

std::vector<std::string_view> splitComponents(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the end to push the final part. Empty parts are kept: "SUB\" gives "SUB"
    // and "", and the empty one is later refused as a bad name.
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '\\' || path[i] == '/') {
            parts.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

bool matchesPart(std::string_view name, std::string_view pattern) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char p = pattern[i];
        if (p == '*') return true;
        if (p == '?') continue;  // one character, or none past the end of the name
        if (i >= name.size() || toCapital(name[i]) != toCapital(p)) return false;
    }
    return name.size() <= pattern.size();
}

}  // namespace

std::optional<DosName> toDosName(std::string_view component) {
    const std::size_t dot = component.find('.');
    if (dot != std::string_view::npos && component.find('.', dot + 1) != std::string_view::npos)
        return std::nullopt;
    const std::string_view base = component.substr(0, dot);
    const std::string_view extension =
        dot == std::string_view::npos ? std::string_view{} : component.substr(dot + 1);
    if (base.empty()) return std::nullopt;
    // Checks the whole component before the cut, so a refused character beyond the eighth place
    // still rejects the name.
    for (char c : component)
        if (c != '.' && isRefusedCharacter(static_cast<unsigned char>(c))) return std::nullopt;
    return DosName{capitals(base.substr(0, 8)), capitals(extension.substr(0, 3))};
}

bool isDosName(std::string_view fileName) {
    const auto name = toDosName(fileName);
    // A name that was cut or changed no longer equals its own capitals: "longfilename.txt" becomes
    // "LONGFILE.TXT" and fails, as does "README." because the bare dot is dropped.
    return name && name->text() == capitals(fileName);
}

ResolvedPath resolveDosPath(const fs::path& currentDirectory, std::string_view dosPath) {
    ResolvedPath result;
    if (dosPath.size() >= 2 && dosPath[1] == ':') {
        if (toCapital(dosPath[0]) != 'C') {
            result.error = error::DiskNotReady;
            return result;
        }
        dosPath.remove_prefix(2);
    }
    fs::path directory = currentDirectory;
    if (!dosPath.empty() && (dosPath.front() == '\\' || dosPath.front() == '/')) {
        directory = "/";
        dosPath.remove_prefix(1);
    }
    const auto parts = splitComponents(dosPath);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        const std::string_view part = parts[i];
        if (part == "." || part == "..") {
            directory /= std::string(part);
            if (last) {
                result.path = directory;
                result.exists = true;
            }
            // After a last "." or ".." this ends the loop, and the filled result leaves through
            // the final return.
            continue;
        }
        const auto name = toDosName(part);
        if (!name) {
            result.error = error::BadFileName;
            return result;
        }
        int listError = 0;
        const auto entry = findEntry(directory, *name, listError);
        if (listError != 0) {
            result.error = listError;
            return result;
        }
        if (last) {
            result.path = directory / (entry ? *entry : name->text());
            result.exists = entry.has_value();
            return result;
        }
        std::error_code ec;
        // With the error code overload a failed check yields false rather than throwing, so it too
        // ends as path not found.
        if (!entry || !fs::is_directory(directory / *entry, ec)) {
            result.error = error::PathNotFound;
            return result;
        }
        directory /= *entry;
    }
    return result;
}

bool matchesDosPattern(const DosName& name, std::string_view pattern) {
    const std::size_t dot = pattern.find('.');
    const std::string_view base = pattern.substr(0, dot);
    const std::string_view extension =
        dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);
    // A pattern without a dot has an empty extension part, so "*" matches "README" but not
    // "A.TXT", while "*.*" matches both.
    return matchesPart(name.base, base) && matchesPart(name.extension, extension);
}

int dosErrorFromErrno(int errnoValue, FileAccess access) {
    const bool writing = access == FileAccess::WriteFile || access == FileAccess::WriteDirectory;
    const bool onDirectory = access == FileAccess::ReadDirectory || access == FileAccess::WriteDirectory;
    switch (errnoValue) {
        // A directory that vanishes before it is listed thus gives the same number as a missing
        // directory component.
        case ENOENT: return onDirectory ? error::PathNotFound : error::FileNotFound;
        case ENOTDIR: return error::PathNotFound;
        case EISDIR:
        case ELOOP:  // a symbolic link where the file is opened without following links
            return error::PathFileAccess;
        case EACCES:
        case EPERM: return writing ? error::PermissionDenied : error::PathFileAccess;
        case EROFS: return error::PermissionDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:  // past the file-size limit (ulimit -f)
            return error::DiskFull;
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM: return error::DiskNotReady;
        case ENAMETOOLONG: return error::BadFileName;
        default: return error::DiskMediaError;  // EIO among them
    }
}

}  // namespace tavo::platform
