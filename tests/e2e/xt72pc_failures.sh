#!/usr/bin/env bash
# xt72pc against simulated programmer units that fail, in real time: a key during the blocks
# of a read leaves the defaults; a unit that cannot program range 2 stops W with its page; a
# unit that answers the poll and nothing else gives the read's connection page (R, U) and the
# write's (W, D in range 1); a silent unit is not detected and R says so; a key during the
# blocks of W or D gives the write's connection page; a unit that answers a little late is
# programmed all the same.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
xt72pc=$1
peer_tool=$2
here=$(cd "$(dirname "$0")" && pwd)

# A start-up file in range 1: the image, then empty Name and Serial #.
python3 "$here/make_vkn_image.py" --range=1 --channel=1,150.0000,155.0000 --output="$e2e_dir/XT72PC.CFG"
printf '[MEMO1]\r\n[MEMO2]\r\n' >> "$e2e_dir/XT72PC.CFG"
python3 "$here/make_vkn_image.py" --range=3 --zl=4 --channel=1,460.0000,465.0000 --channel=2,470.0000 \
    --output="$e2e_dir/radio.bin"
cp "$e2e_dir/radio.bin" "$e2e_dir/radio.before"

# A key during the blocks of a read: every cell 0, the options at their defaults, and that
# counts as saved (Q quits without asking).
e2e_restart "$xt72pc" "$peer_tool"
e2e_wait_for "com1 Pgmr  detected" 2
e2e_expect_row 5 " 01    H    150.0000    000    155.0000    000"
e2e_keys r
e2e_wait_for "Press 'R' again or 'ENTER' to confirm"
e2e_keys Enter
sleep 0.5
e2e_keys x
e2e_wait_for "(Configuration Menu)" 5
e2e_expect_row 5 " 01    H      None      000      None      000    S  = Scan Delay     (SEC) =0.5"
e2e_expect_row 3 "     Xmit   Receive     Rcv    Transmit    Xmit   I  = Zendral Chan.        =  1"
e2e_expect_row 10 " 06    H      None      000      None      000    *  = *Radio Range         =  2"
e2e_keys q
e2e_wait_for "EXIT STATUS 0" 5

# Without the start-up file the range is 2, which this unit cannot program: W stops after
# its capability query with the page, and the radio keeps its memory.
mv "$e2e_dir/XT72PC.CFG" "$e2e_dir/range1.cfg"
e2e_restart "$xt72pc" "$peer_tool" --no-range23
e2e_wait_for "com1 Pgmr  detected" 2
e2e_keys w
e2e_wait_for "Press 'W' again or 'ENTER' to confirm"
e2e_keys Enter
e2e_wait_for " The Programmer is not the correct software version to program this" 5
e2e_expect_row 2 "range. Please contact your nearest representative."
e2e_keys Space
e2e_wait_for "(Configuration Menu)"
cmp "$e2e_dir/radio.bin" "$e2e_dir/radio.before"

# A unit that answers the poll and nothing else: 15 failures of block 0 end R and U with the
# read's page, 6 failed read-backs end W and D (range 1, no capability query) with the write's.
mv "$e2e_dir/range1.cfg" "$e2e_dir/XT72PC.CFG"
e2e_restart "$xt72pc" "$peer_tool" --poll-only
e2e_wait_for "com1 Pgmr  detected" 2
e2e_keys r
e2e_wait_for "Press 'R' again or 'ENTER' to confirm"
e2e_keys r
e2e_wait_for "Check connection between the Programmer & VKN." 10
e2e_expect_row 3 " Please note that the selection was made to read"
e2e_expect_row 13 "Press any key to go back to the Configuration Menu......"
e2e_keys Space
e2e_wait_for "com1 Pgmr  detected" 5
e2e_keys u
e2e_wait_for "Check connection between the Programmer & VKN." 10
e2e_expect_row 4 "Press any key to go back to the Configuration Menu......"
e2e_keys Space
# The failed reads left range 2; the start-up file brings range 1 back for the writes.
e2e_wait_for "com1 Pgmr  detected" 5
e2e_keys q
e2e_wait_for "EXIT STATUS 0" 5
e2e_restart "$xt72pc" "$peer_tool" --poll-only
e2e_wait_for "com1 Pgmr  detected" 2
e2e_keys w
e2e_wait_for "Press 'W' again or 'ENTER' to confirm"
e2e_keys Enter
e2e_wait_for "Check connection between the Programmer & VKN." 10
e2e_expect_row 3 " Please note that the selection was made to send"
e2e_keys Space
e2e_wait_for "com1 Pgmr  detected" 5
e2e_keys d
e2e_wait_for "Check connection between the Programmer & VKN." 10
e2e_expect_row 4 "Press any key to go back to the Configuration Menu......"
e2e_keys Space
e2e_wait_for "(Configuration Menu)"
cmp "$e2e_dir/radio.bin" "$e2e_dir/radio.before"

# A silent unit is not detected, and R says so.
e2e_restart "$xt72pc" "$peer_tool" --silent
e2e_wait_for "com1 Pgmr  not detected" 2
e2e_keys r
e2e_wait_for "Press 'R' again or 'ENTER' to confirm"
e2e_keys Enter
e2e_wait_for " The Programmer is not detected. Make sure the Programmer is connected," 5
e2e_keys Space
e2e_wait_for "(Configuration Menu)"
e2e_keys q
e2e_wait_for "EXIT STATUS 0" 5

# A key 0.4 s into the blocks of W and of D stops the write with its connection page, which
# stays up until a key typed after it appeared.
e2e_restart "$xt72pc" "$peer_tool"
e2e_wait_for "com1 Pgmr  detected" 2
e2e_keys w
e2e_wait_for "Press 'W' again or 'ENTER' to confirm"
e2e_keys Enter
sleep 0.4
e2e_keys x
e2e_wait_for "Check connection between the Programmer & VKN." 5
e2e_expect_row 3 " Please note that the selection was made to send"
sleep 1
e2e_expect_row 1 "Check connection between the Programmer & VKN."
e2e_keys Space
e2e_wait_for "com1 Pgmr  detected" 5
e2e_keys d
sleep 0.4
e2e_keys x
e2e_wait_for "Check connection between the Programmer & VKN." 5
e2e_expect_row 4 "Press any key to go back to the Configuration Menu......"
sleep 1
e2e_expect_row 1 "Check connection between the Programmer & VKN."
e2e_keys Space
e2e_wait_for "com1 Pgmr  detected" 5

# A unit that answers every command 3 ms late, the capability query among them: W and D in
# range 2 (no start-up file) program the radio and the unit with the same bytes.
rm "$e2e_dir/XT72PC.CFG"
cp "$e2e_dir/radio.before" "$e2e_dir/radio.bin"
e2e_restart "$xt72pc" "$peer_tool" --slow=3 --unit-memory="$e2e_dir/unit.bin"
e2e_wait_for "com1 Pgmr  detected" 2
e2e_expect_row 10 " 06    H      None      000      None      000    *  = *Radio Range         =  2"
e2e_keys w
e2e_wait_for "Press 'W' again or 'ENTER' to confirm"
e2e_keys Enter
e2e_wait_for "com1 Pgmr  detected" 30
e2e_keys d
sleep 1
e2e_wait_for "com1 Pgmr  detected" 30
! cmp -s "$e2e_dir/radio.bin" "$e2e_dir/radio.before"
cmp -n 122 "$e2e_dir/radio.bin" "$e2e_dir/unit.bin"
echo ok
