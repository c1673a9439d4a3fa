#!/usr/bin/env bash
# qdwpc takes its port's name again only for the device it first opened: a line that hangs
# up and comes back (SIGUSR1 to the peer: an adapter pulled out and plugged in again) is found
# again; a new pty put under the name of one whose peer has ended hears nothing and keeps its
# modes; the program's own terminal cannot be opened as a port.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
qdwpc=$1
peer_tool=$2

e2e_start_peer "$peer_tool" --variant=radio99
e2e_start "TAVO_COM1='$e2e_dir/com1' TAVO_COM2= TAVO_LPT1='$e2e_dir/printer.out' '$qdwpc'"
e2e_wait_for "Press 'Enter' to continue"
e2e_keys Escape
e2e_wait_for "com1 QDW     detected."

# Hanging up a line needs CAP_SYS_ADMIN; without it the peer says so and this part is left out.
kill -USR1 "$e2e_peer"
sleep 0.5
if grep -q "hang up" "$e2e_dir/peer.out"; then
    echo "cannot hang up a pty here: the replug is not tried"
else
    e2e_wait_for "com1     not detected." 5
    e2e_wait_for "com1 QDW     detected." 10
fi

# The peer ends for good (its link stays behind); a new pty put under the port's name must
# hear nothing.
kill -KILL "$e2e_peer"
wait "$e2e_peer" 2>/dev/null || true
e2e_wait_for "com1     not detected." 5
result=$(python3 "$(dirname "$0")/pty_under_port_name.py" "$e2e_dir/com1" 5)
if [[ "$result" != "bytes 0 modes kept" ]]; then
    echo "the new pty under the port's name: $result" >&2
    exit 1
fi
e2e_keys q
e2e_wait_for "EXIT STATUS 0"

# The program's own terminal: the page of a port that cannot be opened, and no poll byte on
# the screen, which after a few seconds at the menu is the screen of a program with no COM1.
menu_after_seconds() {
    e2e_start "TAVO_COM1=$1 TAVO_COM2= TAVO_LPT1='$e2e_dir/printer.out' '$qdwpc'"
    e2e_wait_for "Communications port  1 cannot be opened."
    e2e_keys Space
    e2e_wait_for "Press 'Enter' to continue"
    e2e_keys Escape
    e2e_wait_for "com1     not detected." 5
    sleep 3
    e2e_screen > "$e2e_dir/$2"
    e2e_keys q
    e2e_wait_for "EXIT STATUS 0"
}
menu_after_seconds /dev/tty own-terminal.screen
menu_after_seconds "''" no-port.screen
diff "$e2e_dir/no-port.screen" "$e2e_dir/own-terminal.screen"
echo ok
