#!/usr/bin/env bash
# Runs a command in a private D-Bus session with the AT-SPI accessibility bus started and
# accessibility switched on, as on a desktop where a screen reader runs, so that Qt's bridge is
# active and the program's accessibility events are sent.
# Usage: on-a11y-bus.sh COMMAND [ARGUMENT...]   (inside an X display: Qt's bridge needs xcb)
set -euo pipefail
if [ -z "${RADIX_IN_A11Y_SESSION:-}" ]; then
    RADIX_IN_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
launcher=$(
    for dir in /usr/libexec /usr/lib/at-spi2-core /usr/lib/at-spi2; do
        [ -x "$dir/at-spi-bus-launcher" ] && echo "$dir/at-spi-bus-launcher" && break
    done
)
[ -n "$launcher" ] || { echo "on-a11y-bus.sh: at-spi-bus-launcher not found" >&2; exit 1; }
"$launcher" --launch-immediately --a11y=1 >/dev/null 2>&1 &
bus=$!
trap 'kill "$bus" 2>/dev/null; wait "$bus" 2>/dev/null' EXIT
# The bus is up once the launcher owns its name (asked without starting a second launcher).
for _ in $(seq 100); do
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner org.a11y.Bus 2>/dev/null | grep -q true && break
    sleep 0.1
done
"$@"
