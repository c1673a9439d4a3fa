# shellcheck shell=bash
# A program with one change on its configuration screen, and what a failed save must leave:
# the directory as it was, and the change still unsaved. Sourced after tmux_session.sh.

# start_with_a_change PROGRAM WELCOME_TEXT CHANNEL_ROW [SHELL_SETUP]: the program started with
# no ports (after SHELL_SETUP, commands run in its shell first), past its welcome page, with
# 146.5200 typed into channel 1, which then shows as CHANNEL_ROW.
start_with_a_change() {
    local program=$1 welcome=$2 channel_row=$3 setup=${4:-}
    e2e_start_at_menu "$program" "$welcome" /dev/null "$setup"
    e2e_keys 1 4 6 5 2
    e2e_wait_for "$channel_row"
}

# expect_nothing_saved GUARD_PROMPT FILES...: the directory holds exactly FILES (no hidden
# temporary either; the tmux set-up is the test's own), and the program goes on with its
# change unsaved: Q asks with GUARD_PROMPT first, and Q there ends it.
expect_nothing_saved() {
    local guard_prompt=$1 left
    shift
    left=$(ls -A "$e2e_dir" | grep -vx '.tmux.conf' | sort | tr '\n' ' ')
    [[ $left == "$(printf '%s ' "$@")" ]] || { echo "left in the directory: $left" >&2; exit 1; }
    e2e_keys q
    e2e_wait_for "$guard_prompt"
    e2e_keys q
    e2e_expect_ended_restored "(Configuration Menu)"
}
