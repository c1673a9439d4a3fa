#!/usr/bin/env bash
# Each program under a file-size limit (ulimit -f 0), with SIGXFSZ ignored by the shell that
# starts it and with SIGXFSZ at its default: a save and an export show the disk-full page,
# the old files stay as they were, no temporary is left, and the program goes on with its
# change unsaved, so Q asks first.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
source "$(dirname "$0")/unsaved_change.sh"

# past_the_limit PROGRAM WELCOME_TEXT CHANNEL_ROW GUARD_PROMPT SIGNAL_SETUP
past_the_limit() {
    local program=$1 welcome=$2 channel_row=$3 guard_prompt=$4 signal_setup=$5
    printf 'old binary\r\n' >"$e2e_dir/OLD.CFG"
    printf 'old contents\r\n' >"$e2e_dir/OLD.TXT"
    start_with_a_change "$program" "$welcome" "$channel_row" "$signal_setup ulimit -f 0;"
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
    expect_nothing_saved "$guard_prompt" OLD.CFG OLD.TXT
}

for setup in "trap '' XFSZ;" ""; do
    past_the_limit "$1" "QDW MOBILE PROGRAMMING SOFTWARE" "01-        -146.5200" "(Q, Enter, or Esc) ?" "$setup"
    past_the_limit "$2" "VKN PORTABLES PROGRAMMING SOFTWARE" " 01    H    146.5200" "(Q, Enter, Esc) ?" "$setup"
    past_the_limit "$3" "GZ MOBILE PROGRAMMING SOFTWARE" " 01       146.5200" "(Q, Enter, or Esc) ?" "$setup"
done
echo ok
