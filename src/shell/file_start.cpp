/*
 * Opens a file, reads its leading bytes in one call and closes it before they become a string.
 */
#include "shell/file_start.h"

#include <cstdint>
#include <vector>

namespace tavo::shell {

std::optional<std::string> readFileStart(Shell& shell, std::string_view name, int fileNumber, std::size_t count) {
    platform::DosFiles& dos = shell.pc.dos();
    // Cleared first, because the test after the open would otherwise see an error number left by
    // earlier work.
    shell.LastErrorNumber = 0;
    if (!dos.open(name, platform::FileMode::Binary, fileNumber) || shell.LastErrorNumber != 0) return std::nullopt;
    std::vector<std::uint8_t> buffer(count);
    const std::size_t got = dos.getBytes(fileNumber, 1, buffer);
    dos.close(fileNumber);
    return std::string(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(std::min(got, count)));
}

}  // namespace tavo::shell
