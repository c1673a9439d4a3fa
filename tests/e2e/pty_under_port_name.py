#!/usr/bin/env python3
"""A new pty put under a port's name (the link the program was given) for SECONDS: prints how
many bytes reached it and whether its modes stayed as they were.

  pty_under_port_name.py LINK SECONDS
"""
import os
import pty
import select
import sys
import termios
import time


def main():
    link, seconds = sys.argv[1], float(sys.argv[2])
    master, slave = pty.openpty()
    if os.path.lexists(link):
        os.unlink(link)
    os.symlink(os.ttyname(slave), link)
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
