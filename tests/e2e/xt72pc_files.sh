#!/usr/bin/env bash
# xt72pc's file menu in a real terminal: a Name typed in the memo editor, F S 3 saves
# XT72PC3.CFG, F L lists it with its Name and F G 3 gets it back; F X writes an ASCII file that F I reads back to
# the same screen; F H finds the Name in both files; F P prints the report on LPT1 (a file); a
# range the radios do not have and a long Name, imported, saved and got back.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
xt72pc=$1
screen_rows() { e2e_screen | sed -n '1,24p'; }

e2e_start_at_menu "$xt72pc" "VKN PORTABLES PROGRAMMING SOFTWARE"

# The keyboard's small letters arrive as capitals: the program keeps its Caps Lock on.
e2e_keys f
e2e_wait_for "FILE OPTIONS"
e2e_keys e
e2e_wait_for "Press 'Tab' or 'Enter' to skip a field"
e2e_keys n o r t h Space y a r d Enter Enter
e2e_wait_for "(Configuration Menu)"
e2e_keys 1 4 6 5 2 Tab 1 2
e2e_wait_for " 01    H    146.5200    012"

e2e_keys f s
e2e_wait_for "Note: If file exists, it will be overwritten."
e2e_keys 3
e2e_wait_for "XT72PC3.CFG in use"
[[ -f "$e2e_dir/XT72PC3.CFG" ]] || { echo "no XT72PC3.CFG" >&2; exit 1; }

e2e_keys f l
e2e_wait_for "0001) XT72PC3.CFG"
e2e_expect_row 22 "Name          - NORTH YARD"
e2e_keys Escape
e2e_wait_for "(Configuration Menu)"
# An unsaved change, then F G 3 takes the saved configuration back.
e2e_keys m
e2e_wait_for "Mode Beep            =  N"
e2e_keys f g 3
e2e_wait_for "(Q, Enter, Esc) ?"
e2e_keys Enter
e2e_wait_for "Mode Beep            =  Y"
e2e_expect_row 1 "TAVO  VKN  Programmer Version 3.00                      XT72PC3.CFG in use"
e2e_expect_row 5 " 01    H    146.5200    012"

e2e_keys f x
e2e_wait_for "(Filename) ?"
e2e_keys r a d i o . t x t Enter
e2e_wait_for "RADIO.TXT in use"
[[ $(wc -l <"$e2e_dir/RADIO.TXT") -eq 110 ]] || { echo "RADIO.TXT is not 110 lines" >&2; exit 1; }
e2e_wait_for "All Chans. in  Range 2"  # the once-a-second check after the redraw
exported=$(screen_rows)
e2e_keys m Down 1 5 5
e2e_wait_for " 02    H      None      155"
e2e_keys f i
e2e_wait_for "Please enter (Filename) ?"
e2e_keys r a d i o . t x t Enter
e2e_wait_for "(Q, Enter, Esc) ?"
e2e_keys Enter
e2e_wait_for "(Configuration Menu)"
e2e_wait_for "All Chans. in  Range 2"
if [[ $(screen_rows) != "$exported" ]]; then
    echo "the imported configuration differs from the exported one:" >&2
    diff <(echo "$exported") <(screen_rows) >&2 || true
    exit 1
fi

e2e_keys f h 1
e2e_wait_for "      1.......10.........21"
e2e_keys y a r d Enter
e2e_wait_for "found in file 'RADIO.TXT'"
e2e_keys c Enter
e2e_wait_for "found in file 'XT72PC3.CFG'"
e2e_keys c Enter
e2e_wait_for "End of search for the text 'YARD' in the 'Name:' field"
e2e_keys Enter
e2e_wait_for "(Configuration Menu)"
[[ ! -e "$e2e_dir/DIRTEMP1.\$\$\$" ]] || { echo "the directory list file was left" >&2; exit 1; }

e2e_keys f p
e2e_wait_for "2. To start printing the configuration, press 'Enter'."
e2e_keys r e p o r t Enter Enter
e2e_wait_for "(Configuration Menu)"
expected=(
    "@$(e2e_blanks 37)REPORT"
    ""
    "$(e2e_blanks 32)Name: NORTH YARD"
    "$(e2e_blanks 34)Serial #:  "
    ""
    "Date: DATE   Time: TIME"
    ""
    " Zendral (TM) channel =     1"
    " TX Time-Out Timer Disabled. "
    " Scan Delay                    =   0.5 Seconds"
    " Beep Mode                     =     Y"
    " Busy Channel Lockout          =     N"
    " Go to (TX) Priority (if on)   =     N"
    " Priority = ZL                 =     N"
    " Radio Range                   =     2"
    ""
    "     Receive           Receive         Transmit          Transmit     Low Power"
    "CH  Frequency           Tone          Frequency            Tone          Lck."
    ""
    " 1  146.5200 .....  012=CTCSS#100.0     0.0000 .....  000=NONE            N"
    ""
)
e2e_expect_printout "$e2e_dir/printer.out" "${expected[@]}"

e2e_keys q
e2e_expect_ended_restored "(Configuration Menu)"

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
