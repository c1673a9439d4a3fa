#include "platform/dos_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <system_error>

#include "platform/dos_names.h"
#include "platform/unfinished_files.h"

namespace tavo::platform {
namespace fs = std::filesystem;

namespace {

// BASIC numbers outside the trap's table: the trap ends the program on them, as DOS BASIC
// stops on a program fault.
constexpr int BadFileMode = 54, FileAlreadyOpen = 55, InputPastEnd = 62, BadRecordNumber = 63;

// Two DOS names are devices: the printer, spelt with or without the colon.
bool isPrinterName(std::string_view name) {
    if (!name.empty() && name.back() == ':') name.remove_suffix(1);
    std::string upper(name);
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return upper == "LPT1" || upper == "PRN";
}

// Opens a regular file; a directory or a special file (a FIFO would block) is not a DOS
// file. Returns the descriptor, or -1 with the DOS error number in `dosError`.
int openRegular(const fs::path& path, int flags, int& dosError) {
    const bool reads = (flags & O_ACCMODE) != O_WRONLY;
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        dosError = dosErrorFromErrno(errno, (flags & O_ACCMODE) == O_RDONLY ? FileAccess::ReadFile : FileAccess::WriteFile);
        return -1;
    }
    struct stat st {};
    // A file without any read permission cannot be read, whoever runs the program (root
    // included), as a file without any write permission cannot be written.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        (reads && (st.st_mode & (S_IRUSR | S_IRGRP | S_IROTH)) == 0)) {
        ::close(fd);
        dosError = error::PathFileAccess;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    dosError = 0;
    return fd;
}

// Writes all bytes from `done` on; `done` keeps the progress so a retry goes on where the
// failed write stopped.
int writeFrom(int fd, std::string_view bytes, std::size_t& done) {
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return dosErrorFromErrno(errno, FileAccess::WriteFile);
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// DOS refuses to write a file whose read-only attribute is set, whoever runs the program;
// here that is a regular file without any write permission bit. A symbolic link counts by
// what it points to only when the open follows links.
bool writeProtected(const fs::path& path, bool followLink) {
    struct stat st {};
    const int found = followLink ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    return found == 0 && S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The hidden temporaries of saves of `target` (".~NAME.XXXXXX") whose save is over: a save
// holds a lock on its temporary until the file is in place, so one that nobody holds was left
// by a save that was killed.
void removeStaleTemporaries(const fs::path& target) {
    const std::string prefix = ".~" + target.filename().string() + ".";
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path(), ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

struct DosFiles::OpenFile {
    FileMode mode = FileMode::Input;
    bool printer = false;
    int fd = -1;
    std::int64_t recordLength = 128;
    bool pastEnd = false;  // a random read found no record

    // Input: bytes read ahead for LINE INPUT and EOF.
    std::string readAhead;
    std::size_t readPos = 0;
    bool noMoreInput = false;

    // Save by replace: the bytes go to `temporary`, renamed over `target` at the close.
    bool save = false;
    bool saveFailed = false;
    fs::path temporary, target;
    int unfinishedPlace = -1;  // where a fatal signal finds the temporary to remove it
};

DosFiles::DosFiles(fs::path currentDirectory, ErrorDispatch& errors, Printer& printer)
    : currentDirectory_(std::move(currentDirectory)), errors_(errors), printer_(printer) {}

DosFiles::~DosFiles() {
    // The program ends: what was written stays, but an unfinished save leaves the old file.
    for (auto& [number, file] : files_) {
        if (file->printer) {
            printer_.endJob();
            continue;
        }
        ::close(file->fd);
        if (file->save) ::unlink(file->temporary.c_str());
        forgetUnfinishedFile(file->unfinishedPlace);
    }
    if (fcbFd_ >= 0) ::close(fcbFd_);
}

// --- opening and closing ---------------------------------------------------------------

bool DosFiles::fileNumberFree(int fileNumber) {
    if (fileNumber < 1) {
        errors_.raise(error::BadFileNumber);
        return false;
    }
    if (files_.count(fileNumber) != 0) {
        errors_.raise(FileAlreadyOpen);
        return false;
    }
    return true;
}

bool DosFiles::open(std::string_view dosName, FileMode mode, int fileNumber, int recordLength) {
    if (!fileNumberFree(fileNumber)) return false;
    auto file = std::make_unique<OpenFile>();
    file->mode = mode;
    file->recordLength = recordLength > 0 ? recordLength : 128;
    if (isPrinterName(dosName)) {
        // The printer gives nothing to read: a file is wanted there, and a device is none.
        if (mode != FileMode::Output && mode != FileMode::Append) {
            errors_.raise(error::PathFileAccess);
            return false;
        }
        if (!errors_.run([&] { return printer_.startJob(); })) return false;
        file->printer = true;
        file->mode = FileMode::Output;
        files_[fileNumber] = std::move(file);
        return true;
    }
    const bool opened = errors_.run([&] {
        const ResolvedPath resolved = resolveDosPath(currentDirectory_, dosName);
        if (resolved.error != 0) return resolved.error;
        int dosError = 0;
        switch (mode) {
            case FileMode::Input:
                file->fd = openRegular(resolved.path, O_RDONLY, dosError);
                break;
            case FileMode::Output:
            case FileMode::Append:
                if (writeProtected(resolved.path, false)) return error::PermissionDenied;
                file->fd = openRegular(resolved.path,
                                       O_WRONLY | O_CREAT | O_NOFOLLOW | (mode == FileMode::Output ? O_TRUNC : O_APPEND),
                                       dosError);
                break;
            case FileMode::Binary:
            case FileMode::Random: {
                // Read and write when allowed, else read only, so a write-protected file
                // can still be loaded.
                const bool readOnly = writeProtected(resolved.path, true);
                if (!readOnly) file->fd = openRegular(resolved.path, O_RDWR | O_CREAT, dosError);
                if (readOnly || dosError == error::PermissionDenied)
                    file->fd = openRegular(resolved.path, O_RDONLY, dosError);
                break;
            }
        }
        return dosError;
    });
    if (!opened) return false;
    files_[fileNumber] = std::move(file);
    return true;
}

bool DosFiles::openForSave(std::string_view dosName, int fileNumber) {
    if (!fileNumberFree(fileNumber)) return false;
    auto file = std::make_unique<OpenFile>();
    file->mode = FileMode::Output;
    file->save = true;
    const bool opened = errors_.run([&] {
        const ResolvedPath resolved = resolveDosPath(currentDirectory_, dosName);
        if (resolved.error != 0) return resolved.error;
        std::error_code ec;
        if (resolved.exists && fs::is_directory(resolved.path, ec)) return error::PathFileAccess;
        // A symbolic link keeps pointing where it pointed: the file it names is replaced.
        file->target = resolved.exists && fs::is_symlink(resolved.path, ec)
                           ? fs::weakly_canonical(resolved.path, ec)
                           : resolved.path;
        if (ec) return dosErrorFromErrno(ec.value(), FileAccess::ReadDirectory);
        if (writeProtected(file->target, true)) return error::PermissionDenied;
        removeStaleTemporaries(file->target);
        // A leading dot makes the name no DOS name, so no directory search ever shows it.
        std::string pattern =
            (file->target.parent_path() / (".~" + file->target.filename().string() + ".XXXXXX")).string();
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) return dosErrorFromErrno(errno, FileAccess::WriteDirectory);
        // Held until the file is in place: a later save tells a live temporary from a stale one.
        ::flock(fd, LOCK_EX | LOCK_NB);
        file->fd = fd;
        file->temporary = pattern;
        file->unfinishedPlace = rememberUnfinishedFile(pattern);
        return 0;
    });
    if (!opened) return false;
    files_[fileNumber] = std::move(file);
    return true;
}

bool DosFiles::close(int fileNumber) {
    // Closing a number that is not open does nothing, as CLOSE does in BASIC.
    const auto it = files_.find(fileNumber);
    if (it == files_.end()) return false;
    const std::unique_ptr<OpenFile> file = std::move(it->second);
    files_.erase(it);
    if (file->printer) return errors_.run([&] { return printer_.endJob(); });
    if (!file->save) {
        if (::close(file->fd) == 0) return true;
        errors_.raise(dosErrorFromErrno(errno, file->mode == FileMode::Input ? FileAccess::ReadFile : FileAccess::WriteFile));
        return false;
    }
    bool done = !file->saveFailed;
    if (done) {
        done = errors_.run([&] {
            struct stat st {};
            const mode_t mode = ::stat(file->target.c_str(), &st) == 0 ? (st.st_mode & 07777) : newFileMode();
            if (::fchmod(file->fd, mode) != 0 || ::fsync(file->fd) != 0) return dosErrorFromErrno(errno, FileAccess::WriteFile);
            return 0;
        });
    }
    // Put in place before its descriptor is closed: until then its lock marks it as live.
    if (done) {
        done = errors_.run([&] {
            return ::rename(file->temporary.c_str(), file->target.c_str()) == 0
                       ? 0
                       : dosErrorFromErrno(errno, FileAccess::WriteDirectory);
        });
    }
    if (!done) ::unlink(file->temporary.c_str());
    forgetUnfinishedFile(file->unfinishedPlace);
    if (::close(file->fd) != 0 && done) {
        errors_.raise(dosErrorFromErrno(errno, FileAccess::WriteFile));
        done = false;
    }
    return done;
}

void DosFiles::closeAll() {
    while (!files_.empty()) close(files_.begin()->first);
}

// --- reading and writing ---------------------------------------------------------------

DosFiles::OpenFile* DosFiles::openFile(int fileNumber, std::initializer_list<FileMode> modes) {
    const auto it = files_.find(fileNumber);
    if (it == files_.end()) {
        errors_.raise(error::BadFileNumber);
        return nullptr;
    }
    if (std::find(modes.begin(), modes.end(), it->second->mode) == modes.end()) {
        errors_.raise(BadFileMode);
        return nullptr;
    }
    return it->second.get();
}

bool DosFiles::print(int fileNumber, std::string_view bytes) {
    OpenFile* file = openFile(fileNumber, {FileMode::Output, FileMode::Append});
    if (!file) return false;
    if (file->printer) return errors_.run([&] { return printer_.write(bytes); });
    // A failed save is lost already and was reported where it failed.
    if (file->saveFailed) return false;
    std::size_t done = 0;
    if (errors_.run([&] { return writeFrom(file->fd, bytes, done); })) return true;
    file->saveFailed = file->save;
    return false;
}

bool DosFiles::inputAvailable(OpenFile& file) {
    if (file.readPos < file.readAhead.size()) return true;
    if (file.noMoreInput) return false;
    errors_.run([&] {
        char chunk[4096];
        ssize_t n;
        do n = ::read(file.fd, chunk, sizeof chunk);
        while (n < 0 && errno == EINTR);
        if (n < 0) return dosErrorFromErrno(errno, FileAccess::ReadFile);
        file.readAhead.assign(chunk, static_cast<std::size_t>(n));
        file.readPos = 0;
        file.noMoreInput = n == 0;
        return 0;
    });
    return file.readPos < file.readAhead.size();
}

std::optional<std::string> DosFiles::lineInput(int fileNumber) {
    OpenFile* file = openFile(fileNumber, {FileMode::Input});
    if (!file) return std::nullopt;
    if (!inputAvailable(*file)) {
        errors_.raise(InputPastEnd);
        return std::nullopt;
    }
    std::string line;
    while (inputAvailable(*file)) {
        const char c = file->readAhead[file->readPos++];
        if (c == '\n') break;
        if (c == '\r') {
            if (inputAvailable(*file) && file->readAhead[file->readPos] == '\n') ++file->readPos;
            break;
        }
        line.push_back(c);
    }
    return line;
}

bool DosFiles::eof(int fileNumber) {
    const auto it = files_.find(fileNumber);
    if (it == files_.end()) {
        errors_.raise(error::BadFileNumber);
        return true;
    }
    OpenFile& file = *it->second;
    if (file.mode == FileMode::Input) return !inputAvailable(file);
    return file.pastEnd;
}

std::int64_t DosFiles::lof(int fileNumber) {
    const auto it = files_.find(fileNumber);
    if (it == files_.end()) {
        errors_.raise(error::BadFileNumber);
        return 0;
    }
    struct stat st {};
    if (it->second->printer || ::fstat(it->second->fd, &st) != 0) return 0;
    return st.st_size;
}

std::size_t DosFiles::getBytes(int fileNumber, std::int64_t position, std::span<std::uint8_t> out) {
    OpenFile* file = openFile(fileNumber, {FileMode::Binary, FileMode::Random});
    if (!file) return 0;
    if (position < 1) {
        errors_.raise(BadRecordNumber);
        return 0;
    }
    std::size_t done = 0;
    errors_.run([&] {
        while (done < out.size()) {
            const ssize_t n = ::pread(file->fd, out.data() + done, out.size() - done,
                                      static_cast<off_t>(position - 1 + static_cast<std::int64_t>(done)));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return dosErrorFromErrno(errno, FileAccess::ReadFile);
            if (n == 0) break;
            done += static_cast<std::size_t>(n);
        }
        return 0;
    });
    file->pastEnd = done < out.size();
    return done;
}

bool DosFiles::putBytes(int fileNumber, std::int64_t position, std::span<const std::uint8_t> bytes) {
    OpenFile* file = openFile(fileNumber, {FileMode::Binary, FileMode::Random});
    if (!file) return false;
    if (position < 1) {
        errors_.raise(BadRecordNumber);
        return false;
    }
    std::size_t done = 0;
    return errors_.run([&] {
        while (done < bytes.size()) {
            const ssize_t n = ::pwrite(file->fd, bytes.data() + done, bytes.size() - done,
                                       static_cast<off_t>(position - 1 + static_cast<std::int64_t>(done)));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return dosErrorFromErrno(errno, FileAccess::WriteFile);
            done += static_cast<std::size_t>(n);
        }
        return 0;
    });
}

std::optional<std::string> DosFiles::getRecord(int fileNumber, std::int64_t recordNumber) {
    OpenFile* file = openFile(fileNumber, {FileMode::Random});
    if (!file) return std::nullopt;
    if (recordNumber < 1) {
        errors_.raise(BadRecordNumber);
        return std::nullopt;
    }
    std::string record(static_cast<std::size_t>(file->recordLength), '\0');
    const std::size_t got =
        getBytes(fileNumber, (recordNumber - 1) * file->recordLength + 1,
                 std::span(reinterpret_cast<std::uint8_t*>(record.data()), record.size()));
    // Only a record with no byte at all lies past the end; a short last record reads padded.
    file->pastEnd = got == 0;
    return record;
}

// --- delete and directory search -------------------------------------------------------

bool DosFiles::kill(std::string_view dosName) {
    return errors_.run([&] {
        const ResolvedPath resolved = resolveDosPath(currentDirectory_, dosName);
        if (resolved.error != 0) return resolved.error;
        if (!resolved.exists) return error::FileNotFound;
        struct stat st {};
        if (::stat(resolved.path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return error::PathFileAccess;
        return ::unlink(resolved.path.c_str()) == 0 ? 0 : dosErrorFromErrno(errno, FileAccess::WriteFile);
    });
}

void DosFiles::removeSymbolicLink(std::string_view dosName) {
    const ResolvedPath resolved = resolveDosPath(currentDirectory_, dosName);
    struct stat st {};
    if (resolved.error == 0 && resolved.exists && ::lstat(resolved.path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        ::unlink(resolved.path.c_str());
}

// Every file listed is an ordinary or a read-only one, which DOS lists under any attribute
// mask; hidden, system and volume entries do not exist here and directories are never
// listed, so the mask changes nothing.
std::optional<FoundFile> DosFiles::findFirst(std::string_view pattern, std::uint8_t /*attributeMask*/) {
    struct Candidate {
        DosName dosName;
        std::string entryName;
        FoundFile found;
    };
    std::vector<Candidate> candidates;
    std::error_code ec;
    for (fs::directory_iterator it(currentDirectory_, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string entryName = it->path().filename().string();
        if (!isDosName(entryName)) continue;
        struct stat st {};
        if (::stat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        const DosName dosName = *toDosName(entryName);
        FoundFile found;
        found.name = dosName.text();
        found.size = static_cast<std::uint32_t>(std::min<std::int64_t>(st.st_size, 0xFFFFFFFF));
        found.attributes = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ? 0x01 : 0x00;
        candidates.push_back({dosName, entryName, found});
    }
    // Names that differ only in case are one DOS file: keep the one that an open finds.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.found.name != b.found.name) return a.found.name < b.found.name;
        const bool aExact = a.entryName == a.found.name, bExact = b.entryName == b.found.name;
        if (aExact != bExact) return aExact;
        return a.entryName < b.entryName;
    });
    search_.clear();
    searchNext_ = 0;
    for (const Candidate& c : candidates) {
        if (!search_.empty() && search_.back().name == c.found.name) continue;
        if (matchesDosPattern(c.dosName, pattern)) search_.push_back(c.found);
    }
    return findNext();
}

std::optional<FoundFile> DosFiles::findNext() {
    if (searchNext_ >= search_.size()) return std::nullopt;
    return search_[searchNext_++];
}

// --- file control block ----------------------------------------------------------------

std::uint8_t DosFiles::fcbCreate(std::string_view name, std::string_view extension) {
    constexpr std::uint8_t Refused = 0xFF;
    fcbClose();
    // The fields of a control block are padded with blanks.
    const auto trimmed = [](std::string_view field) {
        while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
        return std::string(field);
    };
    const std::string base = trimmed(name), ext = trimmed(extension);
    const ResolvedPath resolved = resolveDosPath(currentDirectory_, ext.empty() ? base : base + "." + ext);
    if (resolved.error != 0) return Refused;
    int dosError = 0;
    fcbFd_ = openRegular(resolved.path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, dosError);
    return fcbFd_ >= 0 ? 0 : Refused;
}

std::uint8_t DosFiles::fcbWriteSequential(std::span<const std::uint8_t, 128> record) {
    constexpr std::uint8_t DiskFull = 0x01;
    if (fcbFd_ < 0) return DiskFull;
    std::size_t done = 0;
    const std::string_view bytes(reinterpret_cast<const char*>(record.data()), record.size());
    return writeFrom(fcbFd_, bytes, done) == 0 ? 0 : DiskFull;
}

void DosFiles::fcbClose() {
    if (fcbFd_ >= 0) ::close(fcbFd_);
    fcbFd_ = -1;
}

}  // namespace tavo::platform
