#!/usr/bin/env bash
# A program in an empty directory shows its welcome page, then the configuration screen, takes
# a channel typed in, and ends on Q, after its question, with the terminal restored. The
# program's own texts are in series/<program>.sh.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
program=$1
source "$(dirname "$0")/series/$(basename "$program").sh"

e2e_start_at_menu "$program" "$series_welcome"
for row in "${!series_screen_rows[@]}"; do e2e_expect_row "$row" "${series_screen_rows[$row]}"; done
e2e_wait_for "$series_not_detected"
# The program keeps its own Caps Lock on, as the PC did: the plain key gives the capital.
e2e_keys "${series_edit_keys[@]}"
for text in "${series_edit_shows[@]}"; do e2e_wait_for "$text"; done
e2e_keys q
e2e_wait_for "$series_guard_question"
e2e_keys q
e2e_expect_ended_restored "(Configuration Menu)"
echo "ok"
