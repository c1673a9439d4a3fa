#!/usr/bin/env bash
# gznpc's File, Memo & Print menu in a real terminal: a Name typed in the memo editor, F S 3
# saves GZNPC3.CFG and F L lists it with its Name; F X writes an ASCII file that F I reads back
# to the same screen; F H finds the Name; F P prints the report on LPT1 (a file); a range
# outside the panel's field and a long Name, imported, saved and got back.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
gznpc=$1
screen_rows() { e2e_screen | sed -n '1,24p'; }

e2e_start_at_menu "$gznpc" "GZ MOBILE PROGRAMMING SOFTWARE"

# The keyboard's small letters arrive as capitals: the program keeps its Caps Lock on.
e2e_keys f
e2e_wait_for "FILE OPTIONS"
e2e_keys e
e2e_wait_for "Press 'Tab' or 'Enter' to skip a field"
e2e_keys d e p o t Space w e s t Enter Enter
e2e_wait_for "(Configuration Menu)"
e2e_keys 1 4 6 5 2 Tab 1 2
e2e_wait_for " 01       146.5200    12"

e2e_keys f s
e2e_wait_for "Note: If file exists, it will be overwritten."
e2e_keys 3
e2e_wait_for "GZNPC3.CFG  in use"
[[ -f "$e2e_dir/GZNPC3.CFG" ]] || { echo "no GZNPC3.CFG" >&2; exit 1; }

e2e_keys f l
e2e_wait_for "0001) GZNPC3.CFG"
e2e_expect_row 22 "Name          - DEPOT WEST"
e2e_keys Escape
e2e_wait_for "(Configuration Menu)"

e2e_keys f x
e2e_wait_for "(Filename) ?"
e2e_keys r a d i o . t x t Enter
e2e_wait_for "RADIO.TXT  in use"
# The twelve options and the four lines of the one programmed channel.
[[ $(wc -l <"$e2e_dir/RADIO.TXT") -eq 16 ]] || { echo "RADIO.TXT is not 16 lines" >&2; exit 1; }
e2e_wait_for "All Chans. in"  # the once-a-second check after the redraw
exported=$(screen_rows)
e2e_keys k Down 0 5
e2e_wait_for " 02         None      05"
e2e_keys f i
e2e_wait_for "Please enter (Filename) ?"
e2e_keys r a d i o . t x t Enter
e2e_wait_for "(Q, Enter, or Esc) ?"
e2e_keys Enter
e2e_wait_for "(Configuration Menu)"
e2e_wait_for "All Chans. in"
if [[ $(screen_rows) != "$exported" ]]; then
    echo "the imported configuration differs from the exported one:" >&2
    diff <(echo "$exported") <(screen_rows) >&2 || true
    exit 1
fi

e2e_keys f h 1
e2e_wait_for "      1.......10.........21"
e2e_keys w e s t Enter
e2e_wait_for "found in file 'GZNPC3.CFG'"
e2e_keys c Enter
e2e_wait_for "found in file 'RADIO.TXT'"
e2e_keys c Enter
e2e_wait_for "End of search for the text 'WEST' in the 'Name:' field"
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
    "$(e2e_blanks 32)Name: DEPOT WEST"
    "$(e2e_blanks 34)Serial #:  "
    ""
    "Date: DATE   Time: TIME"
    ""
    " Scan Delay                  =   0.7 Seconds"
    " TX Time-Out Timer Disabled. "
    " External Decoder Time       =  None"
    " Keyboard press causes Beep  =     Y"
    " Channel 1 on power up       =     N"
    " Go to Pri if in Priority    =     Y"
    " Transmit no audio           =    .1 Seconds"
    " Off-Hook Scan               =     N"
    " Priority channel            =     1"
    " Radio Range                 =     1"
    ""
    "     CH  Receive Freq.  Receive Tone    Xmit Freq.      Xmit Tone"
    ""
    "      1  146.5200 ..... 12=CTCSS#100.0    0.0000 .....  00=NONE        "
    ""
)
e2e_expect_printout "$e2e_dir/printer.out" "${expected[@]}"

e2e_keys q
e2e_expect_ended_restored "(Configuration Menu)"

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
