#!/usr/bin/env bash
# xt72pc on a disk too full for the ASCII export: F X shows the disk-full page, the old file
# stays as it was, nothing is left beside it, and the program goes on.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
xt72pc=$1

# A 20 kB memory disk as the current directory (mounting needs root; elsewhere: skipped).
mount -t tmpfs -o size=20k tmpfs "$e2e_dir" 2>/dev/null || exit 77
# The program may still be on its way out when the test ends: detach the disk lazily.
trap 'tmux -L "$e2e_socket" kill-server 2>/dev/null || true; umount -l "$e2e_dir"; rm -rf "$e2e_dir"' EXIT
printf 'old contents\r\n' >"$e2e_dir/OLD.TXT"
head -c 8192 /dev/zero >"$e2e_dir/FILLER"  # leaves less than the 7 kB of the export

e2e_start "TAVO_COM1= TAVO_COM2= TAVO_LPT1='/dev/null' '$xt72pc'"
e2e_wait_for "cannot be opened." 5 && e2e_keys Space || true
e2e_wait_for "VKN PORTABLES PROGRAMMING SOFTWARE"
e2e_keys Escape
e2e_wait_for "(Configuration Menu)"
e2e_keys 1 4 6 5 2
e2e_wait_for " 01    H    146.5200"
e2e_keys f
e2e_wait_for "FILE OPTIONS"
e2e_keys x
e2e_wait_for "(Filename) ?"
e2e_keys o l d . t x t Enter
e2e_wait_for "  Disk full. All disk storage space is in use."
e2e_keys Enter
e2e_wait_for "(Configuration Menu)"
e2e_expect_row 5 " 01    H    146.5200"
[[ $(cat "$e2e_dir/OLD.TXT") == $'old contents\r' ]] || { echo "the old file changed" >&2; exit 1; }
# Nothing beside it, no hidden temporary either (the tmux set-up is the test's own).
left=$(ls -A "$e2e_dir" | grep -vx '.tmux.conf' | sort | tr '\n' ' ')
[[ $left == "FILLER OLD.TXT " ]] || { echo "left in the directory: $left" >&2; exit 1; }
# The program goes on: the change is still unsaved, so Q asks first.
e2e_keys q
e2e_wait_for "(Q, Enter, Esc) ?"
e2e_keys q
e2e_expect_ended_restored "(Configuration Menu)"
echo "ok"
