#!/usr/bin/env bash
# xt72pc with a range the radios do not have and a long Name, imported into a fresh start,
# saved and got back.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
xt72pc=$1

# A range the radios do not have ([RR] 10) and a Name of 120 characters, imported into a fresh
# start: it is checked as range 1 and named as it stands; the panel's line stops at column
# 80, so channel 07 reads as it should; the save packs range 1's code, and got back, the Name
# and the Serial # are those imported.
printf '[RR] 10\r\n[RF07] 150.0000\r\n[MEMO1] "NORTH %s END OF NAME"\r\n[MEMO2] "Y77"\r\n' \
    "$(printf 'W%.0s' {1..102})" >"$e2e_dir/LONG.TXT"
e2e_start_at_menu "$xt72pc" "VKN PORTABLES PROGRAMMING SOFTWARE"
e2e_keys f i
e2e_wait_for "Please enter (Filename) ?"
e2e_keys l o n g . t x t Enter
e2e_wait_for "LONG.TXT in use"
e2e_wait_for "All Chans. in  Range %10"
e2e_expect_row 10 " 06    H      None      000      None      000    *  = *Radio Range         =  %"
e2e_expect_row 11 " 07    H    150.0000    000      None      000    =  = Simplex (TX=RX)"
e2e_keys f s 5
e2e_wait_for "XT72PC5.CFG in use"
python3 -c 'import sys; sys.exit(open(sys.argv[1], "rb").read()[120] & 0x30 != 0x30)' "$e2e_dir/XT72PC5.CFG" ||
    { echo "byte 120 does not hold range 1's code" >&2; exit 1; }
e2e_keys f g 5
e2e_wait_for "*Radio Range         =  1"
e2e_expect_row 2 "Name: WWWWWWWWW END OF NAME Serial #: Y77"
e2e_keys q
e2e_expect_ended_restored "(Configuration Menu)"
echo "ok"
