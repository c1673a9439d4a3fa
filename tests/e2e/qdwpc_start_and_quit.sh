#!/usr/bin/env bash
# qdwpc in an empty directory shows the configuration screen and ends on Q with the terminal
# restored.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
qdwpc=$1

e2e_start "TAVO_COM1= TAVO_COM2= TAVO_LPT1='$e2e_dir/printer.out' '$qdwpc'"
# Without a COM1 device the port cannot be opened: its page waits for any key.
e2e_wait_for "cannot be opened." 5 && e2e_keys Space || true
# The welcome page, when shown, is left with Esc.
e2e_wait_for "Press 'Enter' to continue" 5 && e2e_keys Escape || true
e2e_wait_for "(Configuration Menu)"
e2e_expect_row 1 "TAVO QDW Programmer Version 3.01"
e2e_expect_row 2 "Name:                       Serial #:"
e2e_expect_row 4 "CH  Alpha    Freq.  Tone  Freq.   Tone PWR   DTMF T  = TX Time-Out Disabled"
e2e_expect_row 5 "01-        -  None   000   None   000   H  N      S  = Scan Delay     (SEC) =0.5"
e2e_expect_row 24 "20-        -  None   000   None   000   H  N"
e2e_keys PageDown
# The program keeps its own Caps Lock on, as the PC did: the plain key gives the capital.
e2e_keys q
e2e_expect_ended_restored "(Configuration Menu)"
echo "ok"
