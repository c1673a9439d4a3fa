#include "platform/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/cp437.h"
#include "platform/error_dispatch.h"
#include "platform/print_command.h"

namespace tavo::platform {
namespace {

// Status port values: ready sets not-busy (80h), acknowledge (40h), selected (10h) and
// no-error (08h); not ready leaves busy and error low, so AND 88h is never 88h.
constexpr std::uint8_t StatusReady = 0xD8, StatusNotReady = 0x30;

int printerErrorFromErrno(int errnoValue) {
    return (errnoValue == ENOSPC || errnoValue == EDQUOT) ? error::OutOfPaper : error::DeviceFault;
}

bool isExecutableFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

bool commandExists(const std::string& command) {
    if (command.empty()) return false;
    if (command.find('/') != std::string::npos) return isExecutableFile(command);
    const char* path = std::getenv("PATH");
    const std::string_view dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string_view::npos) end = dirs.size();
        const std::string_view dir = end > start ? dirs.substr(start, end - start) : ".";
        std::string candidate(dir);
        candidate.append("/").append(command);
        if (isExecutableFile(candidate)) return true;
        start = end + 1;
    }
    return false;
}

// A spooler command: the job is gathered and handed to the command's standard input when
// it ends, so one printout is one job.
class CommandPrinter final : public Printer {
public:
    CommandPrinter(std::vector<std::string> words, Nanos patience) : words_(std::move(words)), patience_(patience) {}

    std::uint8_t status() override {
        return !words_.empty() && commandExists(words_.front()) ? StatusReady : StatusNotReady;
    }
    int startJob() override {
        job_.clear();
        return 0;
    }
    int write(std::string_view bytes) override {
        job_.append(bytes);
        return 0;
    }
    int endJob() override {
        if (!runPrintCommand(words_, cp437TextToUtf8(job_), patience_)) return error::DeviceFault;
        job_.clear();
        return 0;
    }

private:
    std::vector<std::string> words_;
    Nanos patience_;
    std::string job_;
};

// A file (appended to) or a device (given the bytes as they are).
class PathPrinter final : public Printer {
public:
    explicit PathPrinter(std::string path) : path_(std::move(path)) {}
    ~PathPrinter() override { endJob(); }

    std::uint8_t status() override {
        // Non-blocking, so that a device or a pipe with nobody reading cannot stall the test.
        const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return StatusReady;
        }
        if (errno != ENOENT) return StatusNotReady;
        std::filesystem::path parent = std::filesystem::path(path_).parent_path();
        if (parent.empty()) parent = ".";
        std::error_code ec;
        return std::filesystem::is_directory(parent, ec) && ::access(parent.c_str(), W_OK | X_OK) == 0
                   ? StatusReady
                   : StatusNotReady;
    }
    int startJob() override {
        endJob();
        struct stat st {};
        const bool device = ::stat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
        const int flags = device ? O_WRONLY | O_NOCTTY | O_CLOEXEC
                                 : O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_CLOEXEC;
        fd_ = ::open(path_.c_str(), flags, 0666);
        return fd_ >= 0 ? 0 : printerErrorFromErrno(errno);
    }
    int write(std::string_view bytes) override {
        if (fd_ < 0) return error::DeviceFault;
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return printerErrorFromErrno(errno);
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return 0;
    }
    int endJob() override {
        if (fd_ < 0) return 0;
        const int result = ::close(fd_) == 0 ? 0 : printerErrorFromErrno(errno);
        fd_ = -1;
        return result;
    }

private:
    std::string path_;
    int fd_ = -1;
};

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

}  // namespace

std::unique_ptr<Printer> makePrinter(const std::string& setting, Nanos commandPatience) {
    if (!setting.empty() && setting.front() == '|')
        return std::make_unique<CommandPrinter>(splitWords(std::string_view(setting).substr(1)), commandPatience);
    return std::make_unique<PathPrinter>(setting);
}

}  // namespace tavo::platform
