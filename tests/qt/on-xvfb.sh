#!/usr/bin/env bash
# Runs a command on a private Xvfb display, without a window manager or, with --openbox, under
# openbox, so that the window is framed, placed and activated as on a desktop.
# Usage: on-xvfb.sh [--openbox] COMMAND [ARGUMENT...]
# The screen is large enough for the window scaled by 2.
set -euo pipefail
window_manager=
if [ "${1:-}" = --openbox ]; then
    window_manager=openbox
    shift
fi
displayfile=$(mktemp)
configdir=$(mktemp -d)
Xvfb -displayfd 4 -screen 0 2560x1600x24 -nolisten tcp 4>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
manager=
cleanup() {
    [ -z "$manager" ] || { kill "$manager" 2>/dev/null; wait "$manager" 2>/dev/null; }
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -rf "$displayfile" "$configdir"
}
trap cleanup EXIT
# Waits until the command succeeds, for as long as a loaded machine may need; fails at once
# (status 1) when the process PID that is to bring it about has ended, or after 120 s (status 2).
await() {
    local what=$1 pid=$2
    shift 2
    local deadline=$((SECONDS + 120))
    until "$@"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            local status=0
            wait "$pid" || status=$?
            echo "on-xvfb.sh: $what ended with status $status before it was ready" >&2
            return 1
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "on-xvfb.sh: $what was not ready within 120 s" >&2
            return 2
        fi
        sleep 0.1
    done
}
await Xvfb "$xvfb" test -s "$displayfile"
DISPLAY=":$(head -n1 "$displayfile")"
export DISPLAY
if [ -n "$window_manager" ]; then
    # The manager is ready once it has announced itself on the root window.
    announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    # On a loaded machine openbox has ended at its start now and then, without a word: it is
    # started again, twice at most.
    for try in 1 2 3; do
        # A private configuration home, so that no user's settings take part.
        XDG_CONFIG_HOME=$configdir openbox --sm-disable >/dev/null 2>"$configdir/openbox.log" &
        manager=$!
        status=0
        await openbox "$manager" announced || status=$?
        [ "$status" -eq 0 ] && break
        manager=
        cat "$configdir/openbox.log" >&2
        [ "$status" -eq 1 ] && [ "$try" -lt 3 ] || exit 1
    done
fi
"$@"
