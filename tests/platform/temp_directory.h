#pragma once
// A fresh directory under /tmp for one test, removed with everything in it afterwards.
// Its name is a valid 8.3 name, so a path from the root can be written as a DOS path.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tavo::platform::testing {

class TempDirectory {
public:
    TempDirectory() {
        char pattern[] = "/tmp/TVXXXXXX";
        path_ = ::mkdtemp(pattern);
    }
    ~TempDirectory() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tavo::platform::testing
