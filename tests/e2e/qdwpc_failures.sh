#!/usr/bin/env bash
# qdwpc where things go wrong, against a simulated radio on a pty: a key that stops W brings
# the failure page, which waits for a new key; a file without extension is listed as "MID."
# and loads; G of a missing path leaves no file in use; S over a write-protected file shows
# the write-protect page and leaves the file as it was.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
qdwpc=$1
peer_tool=$2

e2e_start_radio "$peer_tool"

# A binary configuration file named MID, and a write-protected QDW99PC3.CFG.
python3 - "$e2e_dir" <<'PY'
import os, sys
d = sys.argv[1]
open(os.path.join(d, "MID"), "wb").write(bytes(2048) + b"[MEMO1]MIDDLE\r\n[MEMO2]5\r\n")
open(os.path.join(d, "QDW99PC3.CFG"), "wb").write(b"\x01" * 2048 + b"[MEMO1]KEEP\r\n[MEMO2]\r\n")
PY
chmod 0444 "$e2e_dir/QDW99PC3.CFG"
mkdir "$e2e_dir/orig"
cp "$e2e_dir/QDW99PC3.CFG" "$e2e_dir/orig/"

e2e_start "TAVO_COM1='$e2e_dir/com1' TAVO_COM2= TAVO_LPT1='$e2e_dir/printer.out' '$qdwpc'"
e2e_wait_for "Press 'Enter' to continue"
e2e_keys Escape
e2e_wait_for "com1 QDW     detected."

# W stopped by a key once blocks are being written (the unit keeps its memory file up to date
# after every block): the page stays until a new key. On a loaded machine the simulated unit
# may answer too late for a write to start at all; such a write is tried again.
written_before=$(stat -c %y "$e2e_dir/radio.bin")
radio_written() { [[ "$(stat -c %y "$e2e_dir/radio.bin")" != "$written_before" ]]; }
written_or_failed() { radio_written || e2e_screen_has "Downloaded failed due to bad connection"; }
for attempt in 1 2 3; do
    e2e_keys w
    e2e_until 30 "the write starts or fails" written_or_failed
    radio_written && break
    ((attempt < 3)) || { echo "no write started" >&2; exit 1; }
    e2e_keys Space
    e2e_wait_for "(Configuration Menu)"
    e2e_wait_for "com1 QDW     detected."
done
e2e_keys x
e2e_wait_for "Downloaded failed due to bad connection" 10
sleep 1.5
e2e_wait_for "Downloaded failed due to bad connection"
e2e_keys Space
e2e_wait_for "(Configuration Menu)"

# The picker shows MID with its dot, and Enter loads it.
e2e_keys f
e2e_wait_for "FILE OPTIONS"
e2e_keys l
e2e_wait_for "0001) MID."
e2e_keys Enter
e2e_wait_for "MID. in use"

# G of a path that does not exist: its page, then no file in use.
e2e_keys f
e2e_wait_for "FILE OPTIONS"
e2e_keys g
e2e_wait_for "retrieves the"
e2e_keys -l 'nowhere\x.cfg'
e2e_keys Enter
e2e_wait_for "The path was not found."
e2e_keys Space
e2e_wait_for "(Configuration Menu)"
if e2e_screen | grep -qF " in use"; then
    echo "a file that could not be opened is shown in use" >&2
    e2e_screen >&2
    exit 1
fi

# S over the write-protected file: the write-protect page, then the invalid-name page.
e2e_keys f
e2e_wait_for "FILE OPTIONS"
e2e_keys s
e2e_wait_for "stores the current settings"
e2e_keys 3
e2e_wait_for "Disk write protect."
e2e_keys Space
e2e_wait_for "The filename is invalid."
e2e_keys Space
e2e_wait_for "(Configuration Menu)"
cmp "$e2e_dir/QDW99PC3.CFG" "$e2e_dir/orig/QDW99PC3.CFG"
if ls -a "$e2e_dir" | grep -q '^\.~'; then
    echo "a temporary of the refused save is left" >&2
    exit 1
fi

# The refused save leaves the configuration unsaved, so Q asks first.
e2e_keys q
e2e_wait_for "(Q, Enter, or Esc) ?"
e2e_keys Enter
e2e_wait_for "EXIT STATUS 0"
echo ok
