#!/usr/bin/env bash
# gznpc with a range outside the panel's field and a long Name, imported into a fresh start,
# saved and got back.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
gznpc=$1

# A range outside its template ([RR] 119) and a Name of 120 characters, imported into a fresh
# start: the panel's line stops at column 80, so channel 07 reads as it should; saved and got
# back, the Name and the Serial # are those imported.
printf '[RR] 119\r\n[RF07] 150.0000\r\n[MEMO1] "DEPOT %s END OF NAME"\r\n[MEMO2] "G77"\r\n' \
    "$(printf 'W%.0s' {1..102})" >"$e2e_dir/LONG.TXT"
e2e_start_at_menu "$gznpc" "GZ MOBILE PROGRAMMING SOFTWARE"
e2e_keys f i
e2e_wait_for "Please enter (Filename) ?"
e2e_keys l o n g . t x t Enter
e2e_wait_for "LONG.TXT  in use"
e2e_expect_row 12 " 06         None      00      None      00        *  = *Radio Range         =  %"
e2e_expect_row 13 " 07       150.0000    00      None      00        =  = Simplex (TX=RX)"
e2e_keys f s 5
e2e_wait_for "Press 'Y' to:"
e2e_keys y
e2e_wait_for "GZNPC5.CFG  in use"
e2e_keys f g 5
# The save wrote channel 07, which failed its check, as unprogrammed; the grid kept it until now.
e2e_wait_for " 07         None      00"
e2e_expect_row 2 "Name: WWWWWWWWW END OF NAME Serial #: G77"
e2e_keys q
e2e_expect_ended_restored "(Configuration Menu)"
echo "ok"
