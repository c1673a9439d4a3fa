#pragma once
// DOS file services as the programs use them: numbered files opened for input, output,
// append, binary or random access; directory search; the file-control-block calls; delete.
// Every failure is handed to the error trap with its DOS number; after Continue the call
// returns as failed and the caller looks at the number the trap kept.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error_dispatch.h"
#include "platform/printer.h"

namespace tavo::platform {

enum class FileMode { Input, Output, Append, Binary, Random };

struct FoundFile {
    std::string name;          // "NAME.EXT" in capitals, or "NAME"
    std::uint32_t size = 0;
    std::uint8_t attributes = 0;  // 01h read-only
};

class DosFiles {
public:
    DosFiles(std::filesystem::path currentDirectory, ErrorDispatch& errors, Printer& printer);
    ~DosFiles();

    // "LPT1", "LPT1:" and "PRN" name the printer, for output or append; opened in any other
    // mode they are refused as a path or file access error (75).
    bool open(std::string_view dosName, FileMode mode, int fileNumber, int recordLength = 128);
    // Output that replaces the named file only when the file is closed after every byte was
    // written; until then the old file stays as it was. A failed write, or an end of the
    // program before the close, leaves the old file and removes the new bytes.
    bool openForSave(std::string_view dosName, int fileNumber);
    bool close(int fileNumber);
    void closeAll();

    bool print(int fileNumber, std::string_view bytes);      // no line end added
    std::optional<std::string> lineInput(int fileNumber);   // up to CR LF (or LF), without it
    bool eof(int fileNumber);
    std::int64_t lof(int fileNumber);
    // Binary access, positions from 1: reads up to out.size() bytes; the count read.
    std::size_t getBytes(int fileNumber, std::int64_t position, std::span<std::uint8_t> out);
    bool putBytes(int fileNumber, std::int64_t position, std::span<const std::uint8_t> bytes);
    // Random access, records from 1; a record past the end reads as NUL bytes and sets EOF.
    std::optional<std::string> getRecord(int fileNumber, std::int64_t recordNumber);

    bool kill(std::string_view dosName);  // removes exactly one regular file
    // Removes a symbolic link of that name, never what it points to; anything else stays.
    // DOS knows no links: one under the name of a temporary file that the program writes and
    // deletes itself was put there by someone else, and is cleared before the file is written.
    void removeSymbolicLink(std::string_view dosName);

    // Directory search of the current directory: regular files with valid 8.3 names, in
    // name order, matching the pattern; directories are never listed.
    std::optional<FoundFile> findFirst(std::string_view pattern, std::uint8_t attributeMask);
    std::optional<FoundFile> findNext();

    // File-control-block create, sequential write and close: AL as DOS returns it (0 done,
    // FFh refused / 01h-02h write failed). The file is created without following a symbolic
    // link.
    std::uint8_t fcbCreate(std::string_view name, std::string_view extension);
    std::uint8_t fcbWriteSequential(std::span<const std::uint8_t, 128> record);
    void fcbClose();

    const std::filesystem::path& currentDirectory() const { return currentDirectory_; }

private:
    struct OpenFile;
    // Raises 52 for a number below 1 and 55 for a number already open.
    bool fileNumberFree(int fileNumber);
    // The open file of a number in one of the modes; raises 52 or 54 and gives nullptr.
    OpenFile* openFile(int fileNumber, std::initializer_list<FileMode> modes);
    bool inputAvailable(OpenFile& file);  // reads ahead; true when a byte waits
    std::filesystem::path currentDirectory_;
    ErrorDispatch& errors_;
    Printer& printer_;
    std::map<int, std::unique_ptr<OpenFile>> files_;
    std::vector<FoundFile> search_;
    std::size_t searchNext_ = 0;
    int fcbFd_ = -1;
};

}  // namespace tavo::platform
