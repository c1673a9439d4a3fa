#pragma once
// Which terminal device a serial port's name stands for, and which terminals are never to be
// taken as a serial port.
#include <sys/stat.h>
#include <sys/types.h>

namespace tavo::platform {

// A terminal device as the serial port first found it: its device number, and for a pty the
// pty file system it lives in (each container may have its own, numbering from 0). Most
// devices keep their number for good, so a USB adapter plugged in again comes back as the same
// port. A pty's number would go to the next pair once its pair has ended, but not while a
// descriptor of it is still open: the serial port holds its lost pty open for that reason,
// and a pty under its name with its number is then the same pair, its line hung up and back.
struct TerminalIdentity {
    dev_t device = 0;
    bool pty = false;
    dev_t fileSystem = 0;

    bool sameDevice(const TerminalIdentity& other) const {
        return device == other.device && pty == other.pty && fileSystem == other.fileSystem;
    }
};

TerminalIdentity terminalIdentity(const struct stat& node);

// A terminal that belongs to someone: the program's own (its standard input, output or
// error), a name for whichever terminal or console is current (/dev/tty, /dev/console,
// /dev/tty0), or the controlling terminal of any session, such as another login or a pane of
// a terminal multiplexer. Taken as a serial port, it would be set raw and fed the polls.
bool terminalBelongsToSomeone(dev_t device);

}  // namespace tavo::platform
