# shellcheck shell=bash
# The ASCII export on a disk too full for it: F X shows the disk-full page, the old file stays
# as it was, nothing is left beside it, and the program goes on with its changes unsaved.
# Sourced after tmux_session.sh.
source "$(dirname "${BASH_SOURCE[0]}")/unsaved_change.sh"

# export_to_full_disk PROGRAM WELCOME_TEXT CHANNEL_ROW GUARD_PROMPT FILLER_BYTES: the program
# started on a 20 kB memory disk that FILLER_BYTES of other data fill; the channel typed in
# shows as CHANNEL_ROW on row 5 or 7; Q then asks with GUARD_PROMPT.
export_to_full_disk() {
    local program=$1 welcome=$2 channel_row=$3 guard_prompt=$4 filler_bytes=$5
    # Mounting needs root; elsewhere the test is skipped.
    mount -t tmpfs -o size=20k tmpfs "$e2e_dir" 2>/dev/null || exit 77
    # The program may still be on its way out when the test ends: detach the disk lazily.
    trap 'tmux -L "$e2e_socket" kill-server 2>/dev/null || true; umount -l "$e2e_dir"; rm -rf "$e2e_dir"' EXIT
    printf 'old contents\r\n' >"$e2e_dir/OLD.TXT"
    head -c "$filler_bytes" /dev/zero >"$e2e_dir/FILLER"

    start_with_a_change "$program" "$welcome" "$channel_row"
    e2e_keys f
    e2e_wait_for "FILE OPTIONS"
    e2e_keys x
    e2e_wait_for "(Filename) ?"
    e2e_keys o l d . t x t Enter
    e2e_wait_for "  Disk full. All disk storage space is in use."
    e2e_keys Enter
    e2e_wait_for "(Configuration Menu)"
    e2e_wait_for "$channel_row"
    [[ $(cat "$e2e_dir/OLD.TXT") == $'old contents\r' ]] || { echo "the old file changed" >&2; exit 1; }
    expect_nothing_saved "$guard_prompt" FILLER OLD.TXT
    echo "ok"
}
