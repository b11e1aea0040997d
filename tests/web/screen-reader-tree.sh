#!/usr/bin/env bash
# Shows the page with Chromium's accessibility on (screen-reader-tree.js) and reads its tree on
# the AT-SPI bus (screen-reader-tree.py). Run inside an X display with an AT-SPI bus
# (tests/qt/on-xvfb.sh and tests/qt/on-a11y-bus.sh).
# Usage: screen-reader-tree.sh SITE_DIR
set -euo pipefail
here=$(dirname "$0")
coproc page { node "$here/screen-reader-tree.js" "$1"; }
read -r -t 60 shown <&"${page[0]}" || { echo "screen-reader-tree.sh: the page did not come up" >&2; exit 1; }
[ "$shown" = shown ]
status=0
/usr/bin/python3 "$here/screen-reader-tree.py" || status=$?
exec {page[1]}>&-
wait "$page_PID" || true
exit "$status"
