# Helpers for end-to-end tests: one private tmux server per test, 80 x 25, TERM=screen (or
# the terminal type in E2E_TERM, which is then also tmux's default-terminal).
# shellcheck shell=bash
command -v tmux >/dev/null || exit 77

e2e_socket="tavo-e2e-$$"
e2e_starts=0
e2e_dir=$(mktemp -d)
e2e_cleanup() {
    tmux -L "$e2e_socket" kill-server 2>/dev/null || true
    rm -rf "$e2e_dir"
}
trap e2e_cleanup EXIT

# e2e_start COMMAND...: runs the command in the test directory; afterwards the pane shows the
# exit status and the terminal modes, so a test can tell that the program restored them.
e2e_start() {
    local terminal=${E2E_TERM:-screen}
    printf 'set -g default-terminal %s\n' "$terminal" > "$e2e_dir/.tmux.conf"
    # A fresh server for every start: one that is still going away would refuse the session.
    tmux -L "$e2e_socket" kill-server 2>/dev/null || true
    e2e_socket="tavo-e2e-$$-$((++e2e_starts))"
    tmux -L "$e2e_socket" -f "$e2e_dir/.tmux.conf" new-session -d -x 80 -y 25 -s e2e \
        "cd '$e2e_dir' && export TERM=$terminal && $* ; echo \"EXIT STATUS \$?\"; stty -a | tr ' ;' '\n\n' | grep -x -e icanon -e -icanon -e echo -e -echo | tr '\n' ' '; echo; sleep 60"
    tmux -L "$e2e_socket" set-option -g status off >/dev/null
}

e2e_screen() { tmux -L "$e2e_socket" capture-pane -p -t e2e; }
e2e_row() { e2e_screen | sed -n "${1}p"; }
e2e_keys() { tmux -L "$e2e_socket" send-keys -t e2e "$@"; }
# "1 COLUMN ROW" (from 1) while the cursor is shown there, "0 ..." while it is hidden.
e2e_cursor() { tmux -L "$e2e_socket" display -p -t e2e '#{cursor_flag} #{e|+:#{cursor_x},1} #{e|+:#{cursor_y},1}'; }
e2e_resize() { tmux -L "$e2e_socket" resize-window -t e2e -x "$1" -y "$2"; }

# e2e_until SECONDS DESCRIPTION COMMAND...: runs the command until it succeeds; after SECONDS
# the test fails with the description and the screen.
e2e_until() {
    local deadline=$((SECONDS + $1)) description=$2
    shift 2
    until "$@"; do
        if ((SECONDS > deadline)); then
            echo "timed out waiting until $description" >&2
            e2e_screen >&2
            return 1
        fi
        sleep 0.05
    done
}

e2e_screen_has() { e2e_screen | grep -qF -- "$1"; }
e2e_screen_lacks() { ! e2e_screen_has "$1"; }
e2e_cursor_is() { [[ "$(e2e_cursor)" == "$1" ]]; }

# e2e_wait_for TEXT [SECONDS] and e2e_wait_gone TEXT [SECONDS]: until the screen shows TEXT, or
# no longer does. e2e_expect_cursor "1 COLUMN ROW": until the cursor stands there.
e2e_wait_for() { e2e_until "${2:-10}" "the screen shows: $1" e2e_screen_has "$1"; }
e2e_wait_gone() { e2e_until "${2:-10}" "the screen no longer shows: $1" e2e_screen_lacks "$1"; }
e2e_expect_cursor() {
    e2e_until 5 "the cursor is at [$1] (TERM=${E2E_TERM:-screen})" e2e_cursor_is "$1"
}

# e2e_start_at_menu PROGRAM WELCOME_TEXT [PRINTER [SHELL_SETUP]]: PROGRAM started with no
# serial port and its printer on PRINTER ($e2e_dir/printer.out unless given), after
# SHELL_SETUP (commands run in its shell first), past the port's page and the welcome page
# that shows WELCOME_TEXT, at the configuration menu.
e2e_start_at_menu() {
    local printer=${3:-$e2e_dir/printer.out} setup=${4:+$4 }
    e2e_start "${setup}TAVO_COM1= TAVO_COM2= TAVO_LPT1='$printer' '$1'"
    e2e_wait_for "cannot be opened." 5 && e2e_keys Space || true
    e2e_wait_for "$2"
    e2e_keys Escape
    e2e_wait_for "(Configuration Menu)"
}

# e2e_start_peer TOOL ARGUMENTS...: the simulated unit serving the pty $e2e_dir/com1 until the
# test ends; its process is $e2e_peer.
e2e_start_peer() {
    "$@" --link="$e2e_dir/com1" > "$e2e_dir/peer.out" 2>&1 &
    e2e_peer=$!
    trap 'kill $e2e_peer 2>/dev/null || true; e2e_cleanup' EXIT
    for _ in $(seq 50); do [[ -e "$e2e_dir/com1" ]] && break; sleep 0.1; done
}

# e2e_restart PROGRAM TOOL SWITCHES...: PROGRAM started afresh, past its welcome page, against
# a new simulated unit (TOOL with these switches) whose memory is $e2e_dir/radio.bin; the
# unit and the program before them are ended first.
e2e_restart() {
    local program=$1
    shift
    if [[ -n ${e2e_peer:-} ]]; then
        kill -TERM "$e2e_peer" && wait "$e2e_peer" || true
        tmux -L "$e2e_socket" kill-session -t e2e 2>/dev/null || true
    fi
    rm -f "$e2e_dir/com1"
    e2e_start_peer "$@" --memory="$e2e_dir/radio.bin"
    e2e_start "TAVO_COM1='$e2e_dir/com1' TAVO_COM2= TAVO_LPT1='$e2e_dir/printer.out' '$program'"
    e2e_wait_for "Press 'Enter' to continue"
    e2e_keys Escape
    e2e_wait_for "(Configuration Menu)"
}

# e2e_start_radio TOOL: a 99-channel radio whose memory, $e2e_dir/radio.bin, an independent
# encoder wrote.
e2e_start_radio() {
    python3 "$(dirname "${BASH_SOURCE[0]}")/make_qd_image.py" > "$e2e_dir/radio.bin"
    e2e_start_peer "$1" --variant=radio99 --memory="$e2e_dir/radio.bin"
}

e2e_expect_row() {
    local row actual
    row=$1
    actual=$(e2e_row "$row")
    if [[ "$actual" != "$2"* ]]; then
        echo "row $row: expected to start with [$2], got [$actual]" >&2
        return 1
    fi
}

# e2e_expect_ended_restored TEXT: the program ended with status 0, the terminal's modes are
# back, and TEXT of the program's screen is gone.
e2e_expect_ended_restored() {
    e2e_wait_for "EXIT STATUS 0"
    e2e_wait_for "icanon echo"
    if e2e_screen | grep -qF -- "$1"; then
        echo "the program's screen is still shown after it ended" >&2
        return 1
    fi
}

# The printer file holds exactly the lines given (each ends in CR LF). The opening byte 0 is
# written "@" in them, and the line of the date and time "Date: DATE   Time: TIME".
e2e_expect_printout() {
    local file=$1
    shift
    local printed want
    printed=$(tr '\0' '@' <"$file" |
        sed -E 's/^Date: [0-9]{2}-[0-9]{2}-[0-9]{4}   Time: [0-9]{2}:[0-9]{2}:[0-9]{2}\r$/Date: DATE   Time: TIME\r/')
    want=$(printf '%s\r\n' "$@")
    if [[ "$printed" != "$want" ]]; then
        echo "the printout differs:" >&2
        diff <(echo "$want") <(echo "$printed") >&2 || true
        return 1
    fi
}
e2e_blanks() { printf '%*s' "$1" ''; }
