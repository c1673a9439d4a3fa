#!/usr/bin/env bash
# qdwpc against a simulated QD radio on a pty, in real time: the radio is detected, R reads
# its memory, an edit and W program it, and the radio's memory then equals the image the
# program saved, byte for byte, except block 254 (bytes 2032-2039), which a write never sends.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
qdwpc=$1
peer_tool=$2

e2e_start_radio "$peer_tool"

e2e_start "TAVO_COM1='$e2e_dir/com1' TAVO_COM2= TAVO_LPT1='$e2e_dir/printer.out' '$qdwpc'"
e2e_wait_for "Press 'Enter' to continue"
e2e_keys Escape
e2e_wait_for "com1 QDW     detected."

e2e_keys r
e2e_wait_gone "(Configuration Menu)"
e2e_wait_for "(Configuration Menu)" 30
e2e_wait_for "com1 QDW     detected." 10
e2e_expect_row 5 "01-AB      -150.0000 000 150.0000 000   H  N 12*#"
e2e_expect_row 2 "Name:                       Serial #: 12345"

# Channel 2: receive 152.0000 MHz.
e2e_keys Down 1 5 2
e2e_wait_for "02-        -152.0000"
e2e_wait_for "detected." 5
e2e_keys w
e2e_wait_gone "(Configuration Menu)"
e2e_wait_for "(Configuration Menu)" 90
e2e_wait_for "detected." 10

# Save the configuration, so the image the program wrote can be compared.
e2e_keys f
e2e_wait_for "FILE OPTIONS"
e2e_keys s
e2e_wait_for "stores the current settings"
e2e_keys 1
e2e_wait_for "(Configuration Menu)"
e2e_keys q
e2e_wait_for "EXIT STATUS 0"

kill -TERM "$e2e_peer"
wait "$e2e_peer" || true
python3 - "$e2e_dir/radio.bin" "$e2e_dir/QDW99PC1.CFG" <<'PY'
import sys
radio = open(sys.argv[1], "rb").read()
saved = open(sys.argv[2], "rb").read()[:2048]
assert len(radio) == 2048, len(radio)
differ = [i for i in range(2048) if not 2032 <= i < 2040 and radio[i] != saved[i]]
assert not differ, "radio and saved image differ at %s" % differ[:10]
assert radio[2038:2040] == b"\xaa\x01", "the radio lost its 99-channel mark"
assert radio[520:524] == bytes([0x8A, 0xEE, 0x6E, 0x5C]), "channel 2 is not on 152.0000 MHz"
print("radio memory equals the saved image")
PY
echo ok
