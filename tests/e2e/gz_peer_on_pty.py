#!/usr/bin/env python3
"""The gz_peer tool on its pty in real time, as a program's serial port sees it: its memory
file, its store time and its fault switches.

    gz_peer_on_pty.py GZ_PEER MAKE_GZ_IMAGE
"""
import os
import select
import signal
import subprocess
import sys
import tempfile
import time
import tty
import unittest

TOOL = IMAGE_MAKER = None
ANSWER_WAIT = 5.0   # seconds an expected answer may take before the test gives up on it
QUIET_WAIT = 0.3    # seconds without a byte that show nothing more is coming


class Radio:
    """gz_peer serving a pty, and the program's end of it."""

    def __init__(self, directory, *switches):
        self.link = os.path.join(directory, "com1")
        self.process = subprocess.Popen([TOOL, f"--link={self.link}", *switches],
                                        stdout=subprocess.PIPE, text=True)
        path = self.process.stdout.readline().strip()
        self.fd = os.open(path, os.O_RDWR | os.O_NOCTTY)
        tty.setraw(self.fd)

    def send(self, *data):
        for byte in data:
            os.write(self.fd, bytes([byte]))
            time.sleep(0.002)

    def collect(self, count, wait=ANSWER_WAIT):
        got = b""
        deadline = time.monotonic() + wait
        while len(got) < count:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                break
            got += os.read(self.fd, 256)
        return got

    def stop(self):
        """Ends the tool as a test does; the exit status."""
        if self.fd >= 0:
            os.close(self.fd)
            self.fd = -1
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process.stdout.close()
        return self.process.returncode


def script(radio):
    """A poll, the write of block 3, and a read of it once the default store time is over."""
    radio.send(ord("6"))
    time.sleep(0.1)
    radio.send(ord("W"), 3, 0xAA, 0x55)
    time.sleep(0.2)
    radio.send(ord("R"))
    time.sleep(0.005)
    radio.send(3)


NORMAL = bytes([0x36, 0xFF, 0x57, 3, 0xAA, 0x55, 0x52, 3, 0xAA, 0x55])


class GzPeerTool(unittest.TestCase):
    def setUp(self):
        temporary = tempfile.TemporaryDirectory()
        self.addCleanup(temporary.cleanup)
        self.directory = temporary.name

    def start(self, *switches):
        radio = Radio(self.directory, *switches)
        self.addCleanup(radio.stop)
        return radio

    def memory_path(self):
        return os.path.join(self.directory, "radio.bin")

    def test_memory_file_is_loaded_and_written_after_every_stored_block(self):
        config = os.path.join(self.directory, "radio.cfg")
        with open(config, "w") as out:
            out.write("channel 16 rx 150.0000 tx 150.0000\nbyte 127 7E\n")
        with open(self.memory_path(), "wb") as out:
            subprocess.run([sys.executable, IMAGE_MAKER, config], stdout=out, check=True)
        with open(self.memory_path(), "rb") as kept:
            original = kept.read()

        radio = self.start(f"--memory={self.memory_path()}")
        radio.send(ord("R"))
        time.sleep(0.005)
        radio.send(2)                           # channel 16's receive word
        self.assertEqual(radio.collect(4), bytes([0x52, 2]) + original[4:6])
        radio.send(ord("W"), 63, 0x12, 0x34)
        self.assertEqual(radio.collect(4), bytes([0x57, 63, 0x12, 0x34]))
        deadline = time.monotonic() + ANSWER_WAIT
        while time.monotonic() < deadline:
            with open(self.memory_path(), "rb") as written:
                memory = written.read()
            if memory != original:
                break
            time.sleep(0.02)
        self.assertEqual(memory, original[:126] + bytes([0x12, 0x34]))
        self.assertEqual(radio.stop(), 0)
        self.assertFalse(os.path.lexists(radio.link))
        with open(self.memory_path(), "rb") as kept:
            self.assertEqual(kept.read(), original[:126] + bytes([0x12, 0x34]))

    def test_a_missing_memory_file_starts_blank_and_is_created(self):
        radio = self.start(f"--memory={self.memory_path()}", "--store-time=0")
        radio.send(ord("R"))
        time.sleep(0.005)
        radio.send(0)
        self.assertEqual(radio.collect(4), bytes([0x52, 0, 0, 0]))
        self.assertEqual(radio.stop(), 0)
        with open(self.memory_path(), "rb") as kept:
            self.assertEqual(kept.read(), bytes(128))

    def test_switches(self):
        cases = [
            ([], NORMAL),
            (["--silent"], b""),
            (["--no-echo"], bytes([0xFF, 0xAA, 0x55])),
            (["--poll-only"], bytes([0x36, 0xFF])),
            (["--drop=1"], NORMAL[:-1]),
            (["--disconnect-after=2"], bytes([0x36, 0xFF])),
            (["--slow=30"], NORMAL),
            (["--store-time=2000"], NORMAL[:6]),   # the read comes while the block is stored
        ]
        for switches, expected in cases:
            with self.subTest(switches=switches):
                radio = self.start(*switches)
                script(radio)
                got = radio.collect(len(expected))
                got += radio.collect(1, QUIET_WAIT)
                self.assertEqual(got.hex(" "), expected.hex(" "))
                self.assertEqual(radio.stop(), 0)

    def test_corrupt_changes_one_byte_of_the_read(self):
        radio = self.start("--corrupt=1")
        script(radio)
        got = radio.collect(len(NORMAL))
        self.assertEqual(got[:8], NORMAL[:8])
        self.assertNotEqual(got[8], NORMAL[8])
        self.assertEqual(got[9:], NORMAL[9:])

    def test_a_babbler_never_stops_sending(self):
        radio = self.start("--babble-after=1")
        radio.send(ord("6"))
        self.assertEqual(radio.collect(100), bytes(range(100)))  # no echo, no answer: the stream
        time.sleep(0.5)
        radio.send(ord("R"), 0)
        got = radio.collect(2000)
        self.assertEqual(len(got), 2000)
        # Counting up, whatever a busy reader may have missed of it.
        self.assertGreater(sum((b - a) % 256 == 1 for a, b in zip(got, got[1:])), 1900)
        self.assertEqual(radio.stop(), 0)

    def test_unknown_or_bad_switches_give_the_usage(self):
        for switch in ("--frobnicate", "--corrupt=0", "--drop=x"):
            with self.subTest(switch=switch):
                result = subprocess.run([TOOL, switch], capture_output=True, text=True, timeout=10)
                self.assertEqual(result.returncode, 2)
                self.assertIn("usage: gz_peer", result.stderr)


if __name__ == "__main__":
    TOOL, IMAGE_MAKER = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
