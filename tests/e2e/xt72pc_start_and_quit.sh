#!/usr/bin/env bash
# xt72pc in an empty directory shows its welcome page, then the configuration screen, and ends
# on Q with the terminal restored.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
xt72pc=$1

e2e_start "TAVO_COM1= TAVO_COM2= TAVO_LPT1='$e2e_dir/printer.out' '$xt72pc'"
# Without a COM1 device the port cannot be opened: its page waits for any key.
e2e_wait_for "cannot be opened." 5 && e2e_keys Space || true
e2e_wait_for "VKN PORTABLES PROGRAMMING SOFTWARE  Ver. 3.00"
e2e_keys Escape
e2e_wait_for "(Configuration Menu)"
e2e_expect_row 1 "TAVO  VKN  Programmer Version 3.00"
e2e_expect_row 3 "     Xmit   Receive     Rcv    Transmit    Xmit   I  = Zendral Chan.        =  1"
e2e_expect_row 4 " CH  Pwr.   Freq.(MHz)  Tone   Freq.(MHz)  Tone   T  = TX Time-Out Disabled"
e2e_expect_row 5 " 01    H      None      000      None      000    S  = Scan Delay     (SEC) =0.5"
e2e_expect_row 17 " 13    H      None      000      None      000    R  = Read from VKN800E"
e2e_expect_row 24 " 20    H      None      000      None      000       com1 Pgmr  not detected"
# The program keeps its own Caps Lock on, as the PC did: the plain key gives the capital.
e2e_keys 1 4 6 2 5
e2e_wait_for " 01    H    146.2500"
e2e_keys q
e2e_wait_for "(Q, Enter, Esc) ?"
e2e_keys q
e2e_expect_ended_restored "(Configuration Menu)"
echo "ok"
