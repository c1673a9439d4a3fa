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

# e2e_expect_cursor "1 COLUMN ROW": waits a little for the cursor to settle there.
e2e_expect_cursor() {
    local deadline=$((SECONDS + 5))
    until [[ "$(e2e_cursor)" == "$1" ]]; do
        if ((SECONDS > deadline)); then
            echo "cursor: expected [$1], got [$(e2e_cursor)] (TERM=${E2E_TERM:-screen})" >&2
            e2e_screen >&2
            return 1
        fi
        sleep 0.05
    done
}

# e2e_wait shows|goes TEXT [SECONDS]: waits until the screen shows TEXT, or no longer does.
e2e_wait() {
    local want=$1 text=$2 deadline=$((SECONDS + ${3:-10}))
    while true; do
        if e2e_screen | grep -qF -- "$text"; then [[ $want == shows ]] && return 0
        else [[ $want == goes ]] && return 0; fi
        if ((SECONDS > deadline)); then
            echo "timed out waiting until the screen $want: $text" >&2
            e2e_screen >&2
            return 1
        fi
        sleep 0.05
    done
}
e2e_wait_for() { e2e_wait shows "$@"; }
e2e_wait_gone() { e2e_wait goes "$@"; }

e2e_expect_row() {
    local row actual
    row=$1
    actual=$(e2e_row "$row")
    if [[ "$actual" != "$2"* ]]; then
        echo "row $row: expected to start with [$2], got [$actual]" >&2
        return 1
    fi
}
