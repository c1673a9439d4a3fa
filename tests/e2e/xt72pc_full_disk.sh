#!/usr/bin/env bash
# xt72pc on a disk too full for the ASCII export of its 20 channels (7 kB).
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
source "$(dirname "$0")/export_to_full_disk.sh"
export_to_full_disk "$1" "VKN PORTABLES PROGRAMMING SOFTWARE" " 01    H    146.5200" "(Q, Enter, Esc) ?" 8192
