#!/usr/bin/env bash
# gznpc against the simulated GZ radio on a pty, in real time: the radio is detected, R reads
# an image written by an independent encoder, an edit and W (through the band warning) program
# it, and the radio's memory then equals, byte for byte, what the encoder makes of the edited
# configuration, the bytes no field names kept as they were.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
gznpc=$1
peer_tool=$2
here=$(cd "$(dirname "$0")" && pwd)
encode() { python3 "$here/make_gz_image.py" "$@"; }

cat > "$e2e_dir/radio.txt" <<'CFG'
channel 1 rx 150.0000 rxtone 12 tx 155.0000 txtone 3
channel 2 rx 148.4625 tx 148.4625
channel 16 rx 173.9950 rxtone 50 tx 134.0000 txtone 7
SCDLY 1.3
TOT 60
EXT 0.3
OHS Y
PIR 2
byte 103 A5
byte 127 5A
CFG
encode "$e2e_dir/radio.txt" > "$e2e_dir/radio.bin"
e2e_start_peer "$peer_tool" --memory="$e2e_dir/radio.bin"

e2e_start "TAVO_COM1='$e2e_dir/com1' TAVO_COM2= TAVO_LPT1='$e2e_dir/printer.out' '$gznpc'"
e2e_wait_for "Press 'Enter' to continue"
e2e_keys Escape
e2e_wait_for "(Configuration Menu)"
e2e_wait_for "com1 GZ/GWZ detected." 2

# R: nothing unsaved, so nothing to ask; the strip, then the radio's configuration.
e2e_keys r
e2e_wait_for "...................................." 2
e2e_wait_for "(Configuration Menu)" 10
e2e_expect_row 7 " 01       150.0000    12    155.0000    03        C  = Ch 1 on power up     =  N"
e2e_expect_row 8 " 02       148.4625    00    148.4625    00        G  = Go to Pri if in Pri  =  Y"
e2e_expect_row 22 " 16       173.9950    50    134.0000    07        ARROWS = Moves the Cursor"
e2e_expect_row 3 "                                                  S  = Scan Delay     (SEC) =1.3"
e2e_expect_row 11 " 05         None      00      None      00        P  = Priority Channel     =  2"

# Channel 3 receives 152.0000 MHz; W warns about the channels near the band's edges, and Y
# programs them as they are.
e2e_keys Down Down 1 5 2
e2e_wait_for " 03       152.0000"
e2e_wait_for "com1 GZ/GWZ detected." 5
e2e_keys w
e2e_wait_for "Check Transmit Channel No.  16" 5
e2e_expect_row 7 "Check Receive Channel No.  2"
e2e_expect_row 8 "Check Receive Channel No.  16"
e2e_keys y
e2e_wait_gone "Check Transmit Channel No." 2
e2e_wait_for "(Configuration Menu)" 15
e2e_keys q
e2e_wait_for "(Q, Enter, or Esc) ?" 5
e2e_keys q
e2e_expect_ended_restored "(Configuration Menu)"

kill -TERM "$e2e_peer"
wait "$e2e_peer" || true
{ cat "$e2e_dir/radio.txt"; echo "channel 3 rx 152.0000"; } | encode > "$e2e_dir/radio.expected"
cmp "$e2e_dir/radio.bin" "$e2e_dir/radio.expected"
echo ok
