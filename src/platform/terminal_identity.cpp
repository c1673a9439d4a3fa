#include "platform/terminal_identity.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

namespace tavo::platform {
namespace {

// Linux's numbers: the pty slaves, and the names that stand for the current terminal.
constexpr unsigned kFirstPtySlaveMajor = 136, kPtySlaveMajors = 8;
constexpr unsigned kConsoleMajor = 4, kAuxiliaryTtyMajor = 5;

bool isCurrentTerminalName(dev_t device) {
    return (major(device) == kAuxiliaryTtyMajor && minor(device) <= 1) ||  // /dev/tty, /dev/console
           (major(device) == kConsoleMajor && minor(device) == 0);         // /dev/tty0
}

bool isOwnTerminal(dev_t device) {
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == device) return true;
    }
    return false;
}

// The controlling terminal in a /proc/PID/stat line (field 7, behind the command name in
// brackets, which may itself hold blanks and brackets), or 0 for none.
dev_t controllingTerminalOf(const char* statLine) {
    const char* p = std::strrchr(statLine, ')');
    if (p == nullptr) return 0;
    // State, parent, process group, session, then the terminal.
    for (int field = 0; field < 5; ++field) {
        p = std::strchr(p + 1, ' ');
        if (p == nullptr) return 0;
    }
    const unsigned long encoded = std::strtoul(p + 1, nullptr, 10);
    // The kernel's encoding: minor bits 0-7 and 20-31, major bits 8-19.
    return makedev((encoded >> 8) & 0xFFF, (encoded & 0xFF) | ((encoded >> 12) & 0xFFF00));
}

// Every process that can be seen; a session's controlling terminal is that of each of its
// processes.
bool isControllingTerminalOfASession(dev_t device) {
    DIR* processes = ::opendir("/proc");
    if (processes == nullptr) return false;
    bool found = false;
    while (!found) {
        const dirent* entry = ::readdir(processes);
        if (entry == nullptr) break;
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9') continue;
        const std::string stat = std::string(entry->d_name) + "/stat";
        const int fd = ::openat(::dirfd(processes), stat.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        char line[1024];
        const ssize_t got = ::read(fd, line, sizeof line - 1);
        ::close(fd);
        if (got <= 0) continue;
        line[got] = '\0';
        found = controllingTerminalOf(line) == device;
    }
    ::closedir(processes);
    return found;
}

}  // namespace

TerminalIdentity terminalIdentity(const struct stat& node) {
    TerminalIdentity identity;
    identity.device = node.st_rdev;
    identity.pty = major(node.st_rdev) >= kFirstPtySlaveMajor &&
                   major(node.st_rdev) < kFirstPtySlaveMajor + kPtySlaveMajors;
    if (identity.pty) identity.fileSystem = node.st_dev;
    return identity;
}

bool terminalBelongsToSomeone(dev_t device) {
    return isCurrentTerminalName(device) || isOwnTerminal(device) || isControllingTerminalOfASession(device);
}

}  // namespace tavo::platform
