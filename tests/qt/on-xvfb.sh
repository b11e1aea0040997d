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
for _ in $(seq 100); do
    [ -s "$displayfile" ] && break
    sleep 0.1
done
[ -s "$displayfile" ] || { echo "on-xvfb.sh: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n1 "$displayfile")"
export DISPLAY
if [ -n "$window_manager" ]; then
    # A private configuration home, so that no user's settings take part.
    XDG_CONFIG_HOME=$configdir openbox --sm-disable >/dev/null 2>&1 &
    manager=$!
    # The manager is ready once it has announced itself on the root window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
        { echo "on-xvfb.sh: openbox did not start" >&2; exit 1; }
fi
"$@"
