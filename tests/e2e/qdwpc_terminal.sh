#!/usr/bin/env bash
# qdwpc in the terminal types a user meets: after every page that hides the cursor (help, the
# read against a radio that does not answer, the file menu) the cursor is visible again where
# the program put it; keys wait while the window is smaller than 80 x 25; SIGINT and SIGQUIT
# end the program as SIGTERM does, with the terminal restored; a terminal that cannot be
# driven is refused.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
qdwpc=$1
peer_tool=$2

e2e_start_peer "$peer_tool" --variant=radio99 --silent

start_at_menu() {
    e2e_start "TAVO_COM1='$e2e_dir/com1' TAVO_COM2= TAVO_LPT1='$e2e_dir/printer.out' '$qdwpc'"
    e2e_wait_for "Press 'Enter' to continue"
    e2e_keys Escape
    e2e_wait_for "(Configuration Menu)"
}

# The cell under edit: channel 1's receive frequency, row 5.
cell="1 13 5"
for terminal in screen screen-256color tmux-256color xterm-256color; do
    export E2E_TERM=$terminal
    start_at_menu
    e2e_expect_cursor "$cell"
    e2e_keys h
    e2e_wait_for "Help Hints"
    e2e_keys Escape
    e2e_wait_for "(Configuration Menu)"
    e2e_expect_cursor "$cell"
    e2e_keys r
    e2e_wait_for "The Radio or Programmer is not detected."
    e2e_keys Space
    e2e_wait_for "(Configuration Menu)"
    e2e_expect_cursor "$cell"
    e2e_keys f
    e2e_wait_for "FILE OPTIONS"
    e2e_expect_cursor "1 34 23"
    e2e_keys Escape
    e2e_wait_for "(Configuration Menu)"
    e2e_expect_cursor "$cell"
    e2e_keys q
    e2e_wait_for "EXIT STATUS 0"
done
export E2E_TERM=screen

# Keys typed while the window is too small wait: Q does not end the program unseen.
start_at_menu
e2e_resize 70 20
e2e_wait_for "at least 80 columns by 25 lines."
e2e_keys q
sleep 1.5
e2e_wait_for "at least 80 columns by 25 lines."
e2e_resize 80 25
e2e_wait_for "EXIT STATUS 0"

# SIGINT and SIGQUIT: status 128 + signal, the terminal as it was.
for signal in INT QUIT; do
    start_at_menu
    pid=$(tmux -L "$e2e_socket" display -p -t e2e '#{pane_pid}')
    program=$(pgrep -P "$pid" -f "$qdwpc")
    kill -s "$signal" "$program"
    status=$((128 + $(kill -l "$signal")))
    e2e_wait_for "EXIT STATUS $status"
    e2e_wait_for "icanon echo"
done

# A terminal that cannot address the cursor or clear the screen is refused as an unknown one
# is, before anything is drawn.
for terminal in dumb nonesuch-terminal; do
    e2e_start "TERM=$terminal TAVO_COM1= TAVO_COM2= TAVO_LPT1=/dev/null '$qdwpc'"
    e2e_wait_for "EXIT STATUS 1"
    # The message runs over as many rows as the program's path needs.
    e2e_screen | tr -d '\n' | grep -qF "$qdwpc: cannot drive the terminal (TERM=$terminal)" ||
        { echo "TERM=$terminal: no refusal" >&2; e2e_screen >&2; exit 1; }
done
echo ok
