#pragma once
// A tiny memory file system mounted for one test, to make a disk fill up or turn read-only
// for real. Mounting needs root (CI runs as root); elsewhere the test is skipped.
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace tavo::testing {

class SmallFileSystem {
public:
    explicit SmallFileSystem(const std::string& size = "16k")
        : path_(std::filesystem::temp_directory_path() /
                ("tavo-small-" + std::to_string(::getpid()) + "-" + std::to_string(++count_))),
          size_(size) {
        std::filesystem::create_directories(path_);
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, ("size=" + size_).c_str()) == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount(path_.c_str());
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    const std::filesystem::path& path() const { return path_; }
    bool makeReadOnly() {
        return ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, ("size=" + size_).c_str()) == 0;
    }

private:
    static inline int count_ = 0;
    std::filesystem::path path_;
    std::string size_;
    bool mounted_ = false;
};

}  // namespace tavo::testing
