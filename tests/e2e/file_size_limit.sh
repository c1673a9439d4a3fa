#!/usr/bin/env bash
# Each program under a file-size limit (ulimit -f 0), with SIGXFSZ ignored by the shell that
# starts it and with SIGXFSZ at its default: a save and an export show the disk-full page,
# the old files stay as they were, no temporary is left, and the program goes on with its
# change unsaved, so Q asks first.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"

# past_the_limit PROGRAM WELCOME_TEXT CHANNEL_ROW GUARD_PROMPT SIGNAL_SETUP
past_the_limit() {
    local program=$1 welcome=$2 channel_row=$3 guard_prompt=$4 signal_setup=$5
    printf 'old binary\r\n' >"$e2e_dir/OLD.CFG"
    printf 'old contents\r\n' >"$e2e_dir/OLD.TXT"
    e2e_start "$signal_setup ulimit -f 0; TAVO_COM1= TAVO_COM2= TAVO_LPT1='/dev/null' '$program'"
    e2e_wait_for "cannot be opened." 5 && e2e_keys Space || true
    e2e_wait_for "$welcome"
    e2e_keys Escape
    e2e_wait_for "(Configuration Menu)"
    e2e_keys 1 4 6 5 2
    e2e_wait_for "$channel_row"
    for step in "s o l d . c f g" "x o l d . t x t"; do
        e2e_keys f
        e2e_wait_for "FILE OPTIONS"
        # shellcheck disable=SC2086
        e2e_keys $step Enter
        e2e_wait_for "  Disk full. All disk storage space is in use."
        e2e_keys Enter
        e2e_wait_for "(Configuration Menu)"
        e2e_wait_for "$channel_row"
    done
    [[ $(cat "$e2e_dir/OLD.CFG") == $'old binary\r' ]] || { echo "the old binary file changed" >&2; exit 1; }
    [[ $(cat "$e2e_dir/OLD.TXT") == $'old contents\r' ]] || { echo "the old text file changed" >&2; exit 1; }
    local left
    left=$(ls -A "$e2e_dir" | grep -vx '.tmux.conf' | sort | tr '\n' ' ')
    [[ $left == "OLD.CFG OLD.TXT " ]] || { echo "left in the directory: $left" >&2; exit 1; }
    e2e_keys q
    e2e_wait_for "$guard_prompt"
    e2e_keys q
    e2e_expect_ended_restored "(Configuration Menu)"
}

for setup in "trap '' XFSZ;" ""; do
    past_the_limit "$1" "QDW MOBILE PROGRAMMING SOFTWARE" "01-        -146.5200" "(Q, Enter, or Esc) ?" "$setup"
    past_the_limit "$2" "VKN PORTABLES PROGRAMMING SOFTWARE" " 01    H    146.5200" "(Q, Enter, Esc) ?" "$setup"
    past_the_limit "$3" "GZ MOBILE PROGRAMMING SOFTWARE" " 01       146.5200" "(Q, Enter, or Esc) ?" "$setup"
done
echo ok
