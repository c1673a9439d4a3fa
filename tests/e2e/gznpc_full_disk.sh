#!/usr/bin/env bash
# gznpc on a disk that other files fill: even the 1 kB export of one channel finds no room.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
source "$(dirname "$0")/export_to_full_disk.sh"
export_to_full_disk "$1" "GZ MOBILE PROGRAMMING SOFTWARE" " 01       146.5200" "(Q, Enter, or Esc) ?" 12288
