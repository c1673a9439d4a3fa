#pragma once
// Which terminal device a serial port's name stands for, and which terminals are never to be
// taken as a serial port.
#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>

namespace tavo::platform {

// A terminal device as the serial port first found it. Most devices keep their number for
// good: a USB adapter plugged in again comes back as the same port. A pty's number goes to
// the next pair once its pair has ended, and its node in the pty file system is made anew
// for that pair, so for a pty the node tells one pair from the next: its file system, and
// its status-change time, which is the time it was made (traffic on the line never changes
// it; only a change of its owner or mode would).
struct TerminalIdentity {
    dev_t device = 0;
    bool pty = false;
    dev_t fileSystem = 0;
    timespec made{};

    bool sameDevice(const TerminalIdentity& other) const;
};

TerminalIdentity terminalIdentity(const struct stat& node);

// A terminal that belongs to someone: the program's own (its standard input, output or
// error), a name for whichever terminal or console is current (/dev/tty, /dev/console,
// /dev/tty0), or the controlling terminal of any session, such as another login or a pane of
// a terminal multiplexer. Taken as a serial port, it would be set raw and fed the polls.
bool terminalBelongsToSomeone(dev_t device);

}  // namespace tavo::platform
