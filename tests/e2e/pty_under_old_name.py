#!/usr/bin/env python3
"""A new pty under the number of one that has ended, standing there for SECONDS: prints how
many bytes reached it and whether its modes stayed as they were.

  pty_under_old_name.py /dev/pts/N SECONDS
"""
import os
import pty
import select
import sys
import termios
import time


def main():
    wanted, seconds = sys.argv[1], float(sys.argv[2])
    # The lowest free number is given first: hold the others until the wanted one comes.
    held = []
    for _ in range(256):
        master, slave = pty.openpty()
        if os.ttyname(slave) == wanted:
            break
        held.append((master, slave))
    else:
        print("never got", wanted)
        return 1
    for fds in held:
        for fd in fds:
            os.close(fd)
    modes = termios.tcgetattr(slave)
    received = b""
    deadline = time.monotonic() + seconds
    while (left := deadline - time.monotonic()) > 0:
        if select.select([master], [], [], left)[0]:
            received += os.read(master, 4096)
    same = termios.tcgetattr(slave) == modes
    print("bytes %d modes %s" % (len(received), "kept" if same else "changed"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
