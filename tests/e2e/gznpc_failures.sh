#!/usr/bin/env bash
# gznpc against simulated GZ radios that fail or warn, in real time: a channel at 140.0000 MHz
# brings the band warning before W, and any key but Y writes nothing; R after an edit asks
# first, and Esc keeps the edit; a radio that answers the poll and nothing else stops W after
# six tries of block 0 with the connection page; a silent radio is not detected, and W and R
# say so; a key during the blocks of W gives the connection page too.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
gznpc=$1
peer_tool=$2
here=$(cd "$(dirname "$0")" && pwd)

echo "channel 1 rx 160.0000 tx 160.0000" | python3 "$here/make_gz_image.py" > "$e2e_dir/radio.bin"
cp "$e2e_dir/radio.bin" "$e2e_dir/radio.before"

# 140.0000 MHz in range 1: the band warning; a key but Y goes back and writes nothing.
e2e_restart "$gznpc" "$peer_tool"
e2e_wait_for "com1 GZ/GWZ detected." 2
e2e_keys 1 4 0
e2e_wait_for " 01       140.0000"
e2e_wait_for "com1 GZ/GWZ detected." 5
e2e_keys w
e2e_wait_for "Check Receive Channel No.  1" 5
e2e_expect_row 1 " The Current configuration has at least one channel"
e2e_expect_row 9 " Press 'Y' to program the channel(s) as is or"
e2e_keys n
e2e_wait_for "(Configuration Menu)" 5
cmp "$e2e_dir/radio.bin" "$e2e_dir/radio.before"

# R after that edit asks before the configuration is replaced; Esc keeps the edit.
e2e_wait_for "com1 GZ/GWZ detected." 5
e2e_keys r
e2e_wait_for "(Q, Enter, or Esc) ?" 5
e2e_expect_row 4 "3). Xmit or Receive frequencies,   or"
e2e_keys Escape
e2e_wait_for "(Configuration Menu)" 5
e2e_expect_row 7 " 01       140.0000    00      None      00"

# A radio that answers the poll and nothing else: six tries of block 0, then the write's page.
e2e_restart "$gznpc" "$peer_tool" --poll-only
e2e_wait_for "com1 GZ/GWZ detected." 2
e2e_keys Down Down 1 5 0
e2e_wait_for " 03       150.0000"
e2e_wait_for "com1 GZ/GWZ detected." 5
e2e_keys w
e2e_wait_for "Check connection between XT7200 or GZNPC." 5
e2e_expect_row 3 "Press any key to return to the Configuration Menu."
e2e_keys Space
e2e_wait_for "(Configuration Menu)" 5
cmp "$e2e_dir/radio.bin" "$e2e_dir/radio.before"

# A silent radio is not detected: W and R show the page, and nothing is sent.
e2e_restart "$gznpc" "$peer_tool" --silent
e2e_wait_for "com1 GZ/GWZ not detected" 2
e2e_keys w
e2e_wait_for " The Radio or Programmer is not detected." 5
e2e_expect_row 5 "Press any key to go back to the Configuration Menu."
e2e_keys Space
e2e_wait_for "(Configuration Menu)" 5
e2e_keys r
e2e_wait_for " The Radio or Programmer is not detected." 5
e2e_expect_row 5 "Press any key to go back to the Configuration Menu......"
e2e_keys Space
e2e_wait_for "(Configuration Menu)" 5
e2e_keys q
e2e_wait_for "EXIT STATUS 0" 5
cmp "$e2e_dir/radio.bin" "$e2e_dir/radio.before"

# A key 0.4 s into the blocks of W stops the write with its connection page, which stays up
# until a key typed after it appeared.
e2e_restart "$gznpc" "$peer_tool"
e2e_wait_for "com1 GZ/GWZ detected." 2
e2e_keys Down Down 1 5 0
e2e_wait_for " 03       150.0000"
e2e_wait_for "com1 GZ/GWZ detected." 5
e2e_keys w
sleep 0.4
e2e_keys x
e2e_wait_for "Check connection between XT7200 or GZNPC." 5
sleep 1
e2e_expect_row 1 "Check connection between XT7200 or GZNPC."
e2e_keys Space
e2e_wait_for "com1 GZ/GWZ detected." 5
echo ok
