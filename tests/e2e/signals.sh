#!/usr/bin/env bash
# qdwpc at its menu, sent each signal that would end a program: the orderly ones end it
# through its normal end and the crash signals through their rescue, each with status
# 128 + signal and the terminal's settings after the end equal to those before (stty -g);
# SIGXFSZ is ignored and the program goes on.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
qdwpc=$1

start_at_menu() {
    rm -f "$e2e_dir/stty.before" "$e2e_dir/stty.after"
    e2e_start "stty -g > stty.before; TAVO_COM1= TAVO_COM2= TAVO_LPT1=/dev/null '$qdwpc'; echo \"STATUS \$?\"; stty -g > stty.after"
    e2e_wait_for "cannot be opened."
    e2e_keys Space
    e2e_wait_for "Press 'Enter' to continue"
    e2e_keys Escape
    e2e_wait_for "(Configuration Menu)"
    local shell
    shell=$(tmux -L "$e2e_socket" display -p -t e2e '#{pane_pid}')
    program=$(pgrep -P "$shell" -f "$qdwpc")
}

settings_kept() { [[ -s "$e2e_dir/stty.after" ]] && cmp -s "$e2e_dir/stty.before" "$e2e_dir/stty.after"; }

for signal in TERM HUP INT QUIT PIPE XCPU USR1 USR2 ALRM VTALRM PROF IO PWR STKFLT RTMIN RTMAX \
              ILL TRAP SYS ABRT SEGV BUS FPE; do
    start_at_menu
    kill -s "$signal" "$program"
    e2e_wait_for "STATUS $((128 + $(kill -l "$signal")))"
    e2e_until 5 "the terminal's settings are back after SIG$signal" settings_kept
    e2e_screen_lacks "(Configuration Menu)" || { echo "the screen stayed after SIG$signal" >&2; exit 1; }
done

start_at_menu
kill -s XFSZ "$program"
sleep 1
e2e_screen_has "(Configuration Menu)" || { echo "SIGXFSZ ended the program" >&2; exit 1; }
e2e_keys q
e2e_wait_for "STATUS 0"
e2e_until 5 "the terminal's settings are back" settings_kept
echo ok
