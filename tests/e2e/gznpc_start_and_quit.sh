#!/usr/bin/env bash
# gznpc in an empty directory shows its welcome page, then the configuration screen, and ends
# on Q with the terminal restored.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
gznpc=$1

e2e_start "TAVO_COM1= TAVO_COM2= TAVO_LPT1='$e2e_dir/printer.out' '$gznpc'"
# Without a COM1 device the port cannot be opened: its page waits for any key.
e2e_wait_for "cannot be opened." 5 && e2e_keys Space || true
e2e_wait_for "GZ MOBILE PROGRAMMING SOFTWARE  Ver. 3.00"
e2e_keys Escape
e2e_wait_for "(Configuration Menu)"
e2e_expect_row 1 "TAVO GZ Programmer Version 3.00"
e2e_expect_row 3 "                                                  S  = Scan Delay     (SEC) =0.7"
e2e_expect_row 4 "         Receive     Rcv   Transmit    Xmit       T  = TX Time-Out Disabled"
e2e_expect_row 7 " 01         None      00      None      00        C  = Ch 1 on power up     =  N"
e2e_expect_row 9 " 03         None      00      None      00        X  = Xmit no audio (mSEC) =100"
e2e_expect_row 11 " 05         None      00      None      00        P  = Priority Channel     =  1"
e2e_expect_row 22 " 16         None      00      None      00        ARROWS = Moves the Cursor"
e2e_wait_for "com1 GZ/GWZ not detected"
# The program keeps its own Caps Lock on, as the PC did: the plain key gives the capital.
e2e_keys 1 5 0 1 2 5 Tab 4 5
e2e_wait_for " 01       150.1250    45      None      00"
e2e_wait_for "(CTCSS)189.9"
e2e_keys q
e2e_wait_for "(Q, Enter, or Esc) ?"
e2e_keys q
e2e_expect_ended_restored "(Configuration Menu)"
echo "ok"
