#!/usr/bin/env bash
# xt72pc against the simulated programmer unit on a pty, in real time: the unit is detected,
# R reads the radio behind it (an image written by an independent encoder), an edit and W
# program the radio, U reads the unit's own memory, an edit and D program that; each memory
# then equals, in bytes 0 to 121, what the independent encoder makes of the edited
# configuration, and bytes 122 to 127 are as they were.
set -euo pipefail
source "$(dirname "$0")/tmux_session.sh"
xt72pc=$1
peer_tool=$2
here=$(cd "$(dirname "$0")" && pwd)
encode() { python3 "$here/make_vkn_image.py" "$@"; }

radio=(--range=2 --zl=2 --tot=32 --bcl=Y --channel=1,150.0000,155.0000,5,40
       --channel=2,151.0125,151.0250,0,144,1 --channel=20,174.0000,0,38)
unit=(--range=1 --scdly=2 --bm=N --channel=1,136.0000,136.0050,1,0,1 --channel=5,160.0000,160.0000)
encode "${radio[@]}" --tail=0x12,0x34 --output="$e2e_dir/radio.bin"
encode "${unit[@]}" --tail=0x56,0x78 --output="$e2e_dir/unit.bin"
"$peer_tool" --memory="$e2e_dir/radio.bin" --unit-memory="$e2e_dir/unit.bin" --link="$e2e_dir/com1" \
    > "$e2e_dir/peer.out" 2>&1 &
peer=$!
trap 'kill $peer 2>/dev/null || true; e2e_cleanup' EXIT
for _ in $(seq 50); do [[ -e "$e2e_dir/com1" ]] && break; sleep 0.1; done

e2e_start "TAVO_COM1='$e2e_dir/com1' TAVO_COM2= TAVO_LPT1='$e2e_dir/printer.out' '$xt72pc'"
e2e_wait_for "Press 'Enter' to continue"
e2e_keys Escape
e2e_wait_for "(Configuration Menu)"
e2e_wait_for "com1 Pgmr  detected" 2

# R asks first; R again reads the radio.
e2e_keys r
e2e_wait_for "Press 'R' again or 'ENTER' to confirm"
e2e_keys r
e2e_wait_for "(Configuration Menu)" 10
e2e_wait_for "com1 Pgmr  detected" 2
e2e_expect_row 5 " 01    H    150.0000    005    155.0000    040"
e2e_expect_row 6 " 02    L    151.0125    000    151.0250    144"
e2e_expect_row 24 " 20    H    174.0000    038      None      000       com1 Pgmr  detected"
e2e_expect_row 3 "     Xmit   Receive     Rcv    Transmit    Xmit   I  = Zendral Chan.        =  2"

# Channel 3 gets 152.0000 MHz; W, then Enter, programs the radio.
e2e_keys Down Down 1 5 2
e2e_wait_for " 03    H    152.0000"
e2e_wait_for "com1 Pgmr  detected" 5
e2e_keys w
e2e_wait_for "Press 'W' again or 'ENTER' to confirm"
e2e_keys Enter
e2e_wait_gone "(Configuration Menu)"
e2e_wait_for "(Configuration Menu)" 30

# U reads the unit's own memory without a confirmation; the edit is not saved, so the guard
# asks first.
e2e_wait_for "com1 Pgmr  detected" 5
e2e_keys u
e2e_wait_for "(Q, Enter, Esc) ?" 5
e2e_keys q
e2e_wait_for "(Configuration Menu)" 10
e2e_wait_for " 01    L    136.0000    001    136.0050    000" 5
e2e_expect_row 9 " 05    H    160.0000    000    160.0000    000"
e2e_expect_row 5 " 01    L    136.0000    001    136.0050    000    S  = Scan Delay     (SEC) =2.0"

# Channel 3 (the cursor is still on it) receives 165.0000 MHz; D programs the unit, once Y
# has taken channel 1 as it is (136 MHz is outside the models' advertised band).
e2e_keys 1 6 5
e2e_wait_for " 03    H    165.0000"
e2e_wait_for "com1 Pgmr  detected" 5
e2e_keys d
e2e_wait_for "Check Transmit Channel No.  1" 5
e2e_expect_row 7 "Check Receive Channel No.  1"
e2e_keys y
e2e_wait_for "(Configuration Menu)" 15
e2e_keys q
e2e_wait_for "(Q, Enter, Esc) ?" 5
e2e_keys q
e2e_wait_for "EXIT STATUS 0"

kill -TERM $peer
wait $peer || true
encode "${radio[@]}" --channel=3,152.0000 --output="$e2e_dir/radio.expected"
encode "${unit[@]}" --channel=3,165.0000 --output="$e2e_dir/unit.expected"
python3 - "$e2e_dir" <<'PY'
import sys
d = sys.argv[1]
for name, tail in (("radio", b"\x12\x34"), ("unit", b"\x56\x78")):
    memory = open("%s/%s.bin" % (d, name), "rb").read()
    expected = open("%s/%s.expected" % (d, name), "rb").read()
    differ = [i for i in range(122) if memory[i] != expected[i]]
    assert not differ, "%s memory differs from the encoder's image at %s" % (name, differ[:10])
    assert memory[126:128] == tail, "%s lost bytes 126 and 127" % name
print("both memories equal the encoder's images")
PY
echo ok
