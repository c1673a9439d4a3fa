#!/usr/bin/env bash
# qdwpc printing to a command that never ends: the printer page comes once the command has had
# its ten seconds, keys work again, and the command is gone; SIGTERM while the program waits
# for the command ends the program at once, with the command stopped and the terminal
# restored.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
qdwpc=$1

cat >"$e2e_dir/hang" <<SCRIPT
#!/bin/sh
echo \$\$ > "$e2e_dir/command.pid"
exec sleep 600
SCRIPT
chmod +x "$e2e_dir/hang"

command_gone() {
    local pid
    pid=$(cat "$e2e_dir/command.pid")
    [[ ! -e /proc/$pid ]] || [[ $(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null) == Z ]]
}

print_to_hung_command() {
    rm -f "$e2e_dir/command.pid"
    e2e_start "TAVO_COM1= TAVO_COM2= TAVO_LPT1='|$e2e_dir/hang' '$qdwpc'"
    e2e_wait_for "cannot be opened."
    e2e_keys Space
    e2e_wait_for "Press 'Enter' to continue"
    e2e_keys Escape
    e2e_wait_for "(Configuration Menu)"
    e2e_keys f
    e2e_wait_for "FILE OPTIONS"
    e2e_keys p
    e2e_wait_for "2. To start printing the configuration, press 'Enter'."
    e2e_keys Enter
    e2e_until 5 "the command runs" test -s "$e2e_dir/command.pid"
}

print_to_hung_command
e2e_wait_for "  Device fault. Printer is either off line ,turned off, or disconnected." 20
command_gone || { echo "the print command is still running" >&2; exit 1; }
e2e_keys Escape
e2e_wait_for "(Configuration Menu)"
e2e_keys q
e2e_expect_ended_restored "(Configuration Menu)"

print_to_hung_command
shell=$(tmux -L "$e2e_socket" display -p -t e2e '#{pane_pid}')
kill -TERM "$(pgrep -P "$shell" -f "$qdwpc")"
e2e_wait_for "EXIT STATUS 143" 5
e2e_wait_for "icanon echo"
command_gone || { echo "the print command is still running" >&2; exit 1; }
echo ok
