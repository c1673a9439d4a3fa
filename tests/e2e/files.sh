#!/usr/bin/env bash
# A program's file menu in a real terminal: a Name typed in the memo editor, F S 3 saves its
# file 3, F L lists it with its Name and F G 3 gets it back over an unsaved change; F X writes
# an ASCII file that F I reads back to the same screen; F H finds the Name in both files; F P
# prints the report on LPT1 (a file). The program's own texts are in series/<program>.sh.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
program=$1
source "$(dirname "$0")/series/$(basename "$program").sh"
screen_rows() { e2e_screen | sed -n '1,24p'; }
saved=${series_base}3.CFG

e2e_start_at_menu "$program" "$series_welcome"

# The keyboard's small letters arrive as capitals: the program keeps its Caps Lock on.
e2e_keys f
e2e_wait_for "FILE OPTIONS"
e2e_keys e
e2e_wait_for "Press 'Tab' or 'Enter' to skip a field"
e2e_keys "${series_name_keys[@]}" Enter Enter
e2e_wait_for "(Configuration Menu)"
e2e_keys "${series_channel_keys[@]}"
e2e_wait_for "$series_channel_row"

e2e_keys f s
e2e_wait_for "Note: If file exists, it will be overwritten."
e2e_keys 3
e2e_wait_for "$(series_in_use "$saved")"
[[ -f "$e2e_dir/$saved" ]] || { echo "no $saved" >&2; exit 1; }

e2e_keys f l
e2e_wait_for "0001) $saved"
e2e_expect_row 22 "Name          - $series_name"
e2e_keys Escape
e2e_wait_for "(Configuration Menu)"
# An unsaved change, then F G 3 takes the saved configuration back.
e2e_keys "$series_option_key"
e2e_wait_for "$series_option_changed"
e2e_keys f g 3
e2e_wait_for "$series_guard_question"
e2e_keys Enter
e2e_wait_for "$series_option_set"
e2e_expect_row 1 "$series_title$(e2e_blanks $((series_in_use_column - 1 - ${#series_title})))$(series_in_use "$saved")"
e2e_expect_row "$series_channel_row_number" "$series_channel_row"

e2e_keys f x
e2e_wait_for "(Filename) ?"
e2e_keys r a d i o . t x t Enter
e2e_wait_for "$(series_in_use RADIO.TXT)"
[[ $(wc -l <"$e2e_dir/RADIO.TXT") -eq $series_export_lines ]] || { echo "RADIO.TXT is not $series_export_lines lines" >&2; exit 1; }
e2e_wait_for "$series_checks_done"  # the once-a-second check after the redraw
exported=$(screen_rows)
e2e_keys "${series_change_keys[@]}"
e2e_wait_for "$series_change_row"
e2e_keys f i
e2e_wait_for "Please enter (Filename) ?"
e2e_keys r a d i o . t x t Enter
e2e_wait_for "$series_guard_question"
e2e_keys Enter
e2e_wait_for "(Configuration Menu)"
e2e_wait_for "$series_checks_done"
if [[ $(screen_rows) != "$exported" ]]; then
    echo "the imported configuration differs from the exported one:" >&2
    diff <(echo "$exported") <(screen_rows) >&2 || true
    exit 1
fi

e2e_keys f h 1
e2e_wait_for "      1.......10.........21"
e2e_keys "${series_hunt_keys[@]}" Enter
e2e_wait_for "found in file '${series_hunt_files[0]}'"
e2e_keys c Enter
e2e_wait_for "found in file '${series_hunt_files[1]}'"
e2e_keys c Enter
e2e_wait_for "End of search for the text '$series_hunt_word' in the 'Name:' field"
e2e_keys Enter
e2e_wait_for "(Configuration Menu)"
[[ ! -e "$e2e_dir/DIRTEMP1.\$\$\$" ]] || { echo "the directory list file was left" >&2; exit 1; }

e2e_keys f p
e2e_wait_for "2. To start printing the configuration, press 'Enter'."
e2e_keys r e p o r t Enter Enter
e2e_wait_for "(Configuration Menu)"
e2e_expect_printout "$e2e_dir/printer.out" "${series_printout[@]}"

e2e_keys q
e2e_expect_ended_restored "(Configuration Menu)"
echo "ok"
