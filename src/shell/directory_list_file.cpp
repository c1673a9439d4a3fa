#include "shell/directory_list_file.h"

namespace tavo::shell {

namespace {

std::string trimmedRight(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

}  // namespace

bool prepareDirectoryListFile(Shell& shell, int lines) {
    platform::DosFiles& dos = shell.pc.dos();
    shell.LastErrorNumber = 0;
    dos.removeSymbolicLink(kDirectoryListFile);
    // Named in small letters here: the DOS name is the same file as the lister's capitals.
    if (!dos.open("dirtemp1.$$$", platform::FileMode::Output, 2) || shell.LastErrorNumber != 0) return false;
    const std::string line = std::string(250, '\0') + "\r\n";
    for (int i = 0; i < lines; ++i) {
        if (!dos.print(2, line) || shell.LastErrorNumber != 0) {
            dos.close(2);
            dos.kill(kDirectoryListFile);
            return false;
        }
    }
    return dos.close(2);
}

std::string listedFileName(std::string_view record) {
    const std::string base = trimmedRight(record.substr(0, std::min<std::size_t>(9, record.size())));
    const std::string extension = record.size() > 9 ? trimmedRight(record.substr(9, 3)) : std::string();
    return base + "." + extension;
}

std::uint32_t listedFileSize(std::string_view record) {
    std::uint32_t size = 0;
    for (std::size_t i = 0; i < 4 && 12 + i < record.size(); ++i)
        size |= static_cast<std::uint32_t>(static_cast<unsigned char>(record[12 + i])) << (8 * i);
    return size;
}

}  // namespace tavo::shell
