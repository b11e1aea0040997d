#!/usr/bin/env bash
# Runs window_screenshot on a private Xvfb display without a window manager.
# Usage: screenshot.sh WINDOW_SCREENSHOT PROGRAM OUTPUT.png [SCALE]
# The screen is large enough for the window scaled by 2.
set -euo pipefail
displayfile=$(mktemp)
Xvfb -displayfd 4 -screen 0 2560x1600x24 -nolisten tcp 4>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$displayfile"' EXIT
for _ in $(seq 100); do
    [ -s "$displayfile" ] && break
    sleep 0.1
done
[ -s "$displayfile" ] || { echo "screenshot.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$displayfile")"
"$@"
