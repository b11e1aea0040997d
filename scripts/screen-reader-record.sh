#!/usr/bin/env bash
# A manual check, not a test: runs the window (or the given command) under Orca on a private
# Xvfb display with openbox and an AT-SPI bus, plays the steps read from standard input (see
# scripts/screen-reader-steps.py) and prints, after each step, what Orca spoke. Orca's whole
# debug log is kept as build/screen-reader/orca-debug.log.
# Usage: scripts/screen-reader-record.sh [COMMAND [ARGUMENT...]] < STEPS
# Needs the ru_RU.UTF-8 locale (without it Orca tells the roles in English).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${RADIX_UNDER_SCREEN_READER:-}" ]; then
    "$root/scripts/install-deps.sh" screen-reader
    if ! locale -a | grep -qix 'ru_RU.utf-\?8'; then
        echo "screen-reader-record.sh: the ru_RU.UTF-8 locale is missing; make it with" \
            "'sed -i s/^#\ ru_RU.UTF-8/ru_RU.UTF-8/ /etc/locale.gen && locale-gen' as root" >&2
        exit 1
    fi
    [ $# -gt 0 ] || set -- "$root/build/default/app/radix"
    [ -x "$1" ] || command -v "$1" >/dev/null || {
        echo "screen-reader-record.sh: $1 not found; build it first (scripts/run.sh builds it)" >&2
        exit 1
    }
    cd "$root"
    # shellcheck source=scripts/private-home.sh
    . scripts/private-home.sh screen-reader
    # Orca runs once per user: started with --replace it kills any other Orca of that user, so
    # a run started beside another would end that one's Orca in mid-record. It waits its turn.
    while pgrep -u "$(id -u)" -x orca >/dev/null; do
        sleep 1
    done
    RADIX_UNDER_SCREEN_READER=1 exec bash tests/qt/on-xvfb.sh --openbox \
        bash tests/qt/on-a11y-bus.sh bash "$0" "$@"
fi

export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
# Speech dispatcher's own settings, with its audio sent to ALSA's null device: without a sound
# server its espeak-ng voice never ends a text, and Orca waits for it.
speechd=$XDG_CONFIG_HOME/speech-dispatcher
mkdir -p "$speechd"
sed 's|^Include "|Include "/etc/speech-dispatcher/|' /etc/speech-dispatcher/speechd.conf \
    >"$speechd/speechd.conf"
printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n' >>"$speechd/speechd.conf"
# Speech dispatcher keeps its socket and its pid file in the runtime folder: a private one.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
out=$root/build/screen-reader
mkdir -p "$out"
log=$out/orca-debug.log
: >"$log"
orca --replace --debug-file="$log" >"$out/orca.out" 2>&1 &
orca=$!
program=
cleanup() {
    [ -z "$program" ] || kill "$program" 2>/dev/null || true
    kill "$orca" 2>/dev/null || true
    # Orca ends itself by a signal: the shell's report of it is no news.
    { wait; } 2>/dev/null || true
    spd=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
    [ ! -s "$spd" ] || kill "$(cat "$spd")" 2>/dev/null || true
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
# Orca is ready once it has said that it runs.
for _ in $(seq 300); do
    grep -q 'SPEECH OUTPUT' "$log" && break
    kill -0 "$orca" 2>/dev/null || { cat "$out/orca.out" >&2; exit 1; }
    sleep 0.1
done
"$@" &
program=$!
# The window is there once Orca has spoken of it.
for _ in $(seq 300); do
    [ "$(grep -c 'SPEECH OUTPUT' "$log")" -gt 1 ] && break
    kill -0 "$program" 2>/dev/null || exit 1
    sleep 0.1
done
sleep 3 # Orca takes its time over its first window
/usr/bin/python3 "$root/scripts/screen-reader-steps.py" "$log"
