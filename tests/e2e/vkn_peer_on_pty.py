#!/usr/bin/env python3
"""The vkn_peer tool as a program on its pty sees it: its answers, the memory files it loads
and writes after every stored block, and its switches.

  vkn_peer_on_pty.py PATH_TO_VKN_PEER
"""
import os
import select
import subprocess
import sys
import tempfile
import termios
import time
import tty

HERE = os.path.dirname(os.path.abspath(__file__))


class Peer:
    def __init__(self, tool, directory, *args):
        self.link = os.path.join(directory, "com1")
        self.process = subprocess.Popen([tool, "--link=" + self.link] + list(args), stdout=subprocess.PIPE)
        try:
            self.process.stdout.readline()  # the pty's path, once it is linked
            self.fd = os.open(self.link, os.O_RDWR | os.O_NOCTTY)
        except OSError:
            self.process.kill()
            raise
        tty.setraw(self.fd)
        termios.tcflush(self.fd, termios.TCIOFLUSH)

    def read(self, seconds):
        got, deadline = b"", time.monotonic() + seconds
        while (left := deadline - time.monotonic()) > 0:
            if select.select([self.fd], [], [], left)[0]:
                got += os.read(self.fd, 4096)
        return got

    def exchange(self, data, settle=0.1):
        """Each byte a millisecond after the one before, as the program spaces them."""
        for byte in data:
            os.write(self.fd, bytes([byte]))
            time.sleep(0.001)
        return self.read(settle)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        os.close(self.fd)
        self.process.terminate()
        self.process.wait(10)


def wait_for_file(path, predicate, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if os.path.exists(path) and predicate(open(path, "rb").read()):
            return True
        time.sleep(0.02)
    return False


def expect(what, actual, expected):
    if actual != expected:
        raise AssertionError("%s: got %r, expected %r" % (what, actual, expected))


def main():
    tool = sys.argv[1]
    if not os.path.exists("/dev/ptmx"):
        return 77
    with tempfile.TemporaryDirectory() as directory:
        radio = os.path.join(directory, "radio.bin")
        own = os.path.join(directory, "unit.bin")
        subprocess.run([sys.executable, os.path.join(HERE, "make_vkn_image.py"), "--range=1",
                        "--channel=1,150.0000,155.0000", "--output=" + radio], check=True)
        image = open(radio, "rb").read()

        with Peer(tool, directory, "--memory=" + radio, "--unit-memory=" + own) as peer:
            expect("presence poll", peer.exchange(b"F"), b"F\xff")
            expect("capability query", peer.exchange(b"E"), b"E\x02")
            expect("begin", peer.exchange(b"B"), b"B")
            expect("read of the radio's block 0", peer.exchange(b"R\x00"), b"R\x00" + image[0:2])
            # Each store given the pause the program gives it.
            peer.exchange(b"W\x3c\x12\x34", settle=0.17)
            expect("radio file after a write",
                   wait_for_file(radio, lambda m: m[120:122] == b"\x12\x34" and m[:120] == image[:120]), True)
            peer.exchange(b"D\x01\xab\xcd", settle=0.07)
            expect("unit file after a download",
                   wait_for_file(own, lambda m: m == b"\xff" * 2 + b"\xab\xcd" + b"\xff" * 124), True)
            expect("read of the unit's block 1", peer.exchange(b"U\x01"), b"U\x01\xab\xcd")

        # A unit without the range-2/3 capability, storing slower than the program pauses.
        with Peer(tool, directory, "--memory=" + radio, "--no-range23", "--store-time=1000") as peer:
            expect("capability query without ranges 2 and 3", peer.exchange(b"E"), b"E\x01")
            peer.exchange(b"BW\x00\x55\xaa", settle=0.17)
            expect("read-back during the store", peer.exchange(b"R\x00"), b"")
        expect("the block stored all the same", open(radio, "rb").read()[0:2], b"\x55\xaa")

        with Peer(tool, directory, "--silent") as peer:
            expect("silent unit", peer.exchange(b"F"), b"")
        with Peer(tool, directory, "--poll-only", "--drop=1") as peer:
            expect("poll-only unit's poll", peer.exchange(b"F"), b"F\xff")
            expect("poll-only unit's capability", peer.exchange(b"E"), b"")

        # A far end that never stops: it keeps sending after the poll, whatever the PC does.
        with Peer(tool, directory, "--babble-after=1") as peer:
            os.write(peer.fd, b"F")
            stream, deadline = b"", time.monotonic() + 20
            while len(stream) < 600 and time.monotonic() < deadline:
                stream += peer.read(0.05)
        expect("babbler bytes count up", stream[:600], bytes(i % 256 for i in range(600)))
    print("vkn_peer on its pty: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
