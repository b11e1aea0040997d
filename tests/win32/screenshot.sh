#!/usr/bin/env bash
# Takes the screenshot of the Windows program under Xvfb, with wine's X11 driver, and gives the
# prefix its null driver back afterwards.
# Usage: tests/win32/screenshot.sh PREFIX SCREENSHOT_PROGRAM OUTPUT.bmp [DPI]
# With a DPI, the screen has that density (wine's LogPixels), removed again afterwards.
# RADIX_WORKING_SHOT, when set, is where the program also saves its working window.
# RADIX_SCREEN_SIZE (WIDTHxHEIGHT, 1024x768 unless set) is the size of the screen: a window that
# reaches beyond it is captured black.
set -euo pipefail
prefix=$1
program=$2
output=$3
density=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
wine_prefix=$here/../../scripts/wine-prefix.sh

export WINEPREFIX=$prefix WINEARCH=win32 LANG=ru_RU.UTF-8 WINEDEBUG=-all
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${RADIX_SCREEN_SIZE:-1024x768}x24" -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
restore() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rm -f "$display_file"
    bash "$wine_prefix" "$prefix" null
}
trap restore EXIT
for _ in $(seq 50); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
DISPLAY=":$(head -n1 "$display_file")"
export DISPLAY

bash "$wine_prefix" "$prefix" x11
if [ -n "$density" ]; then
    bash "$here/at-density.sh" "$density" "$program" "$output"
else
    wine "$program" "$output" ${RADIX_WORKING_SHOT:+"$RADIX_WORKING_SHOT"}
fi
