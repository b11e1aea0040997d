#!/usr/bin/env bash
# Start-up of the desktop program where no session bus can be had: DBUS_SESSION_BUS_ADDRESS unset,
# no bus socket in the runtime folder and HOME pointing at a file, so that dbus-launch cannot
# start a bus; beside the same program given a session bus of its own (dbus-run-session). Each
# run starts on a fresh Xvfb display, as a bus that dbus-launch started is found through the
# display by the next run. Times until the window is mapped and painted (radix_startup_probe, as
# in bench/startup.sh); medians of RUNS runs (default 5), interleaved.
# libdbus starts dbus-launch (Debian's dbus-x11) from /usr/bin only. Where it is not installed,
# the package's copy is unpacked and shown in /usr/bin to this script's own mount namespace alone
# (which needs root); nothing is installed.
# Usage: bench/startup-without-bus.sh [RUNS [PROGRAM]]   (PROGRAM: another build's radix)
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
runs=${1:-5}
build=build/startup-bench

if [ -z "${RADIX_IN_BUS_BENCH:-}" ]; then
    scripts/install-deps.sh build window bench startup-bench
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRADIX_BUILD_TESTS=OFF \
        -DRADIX_BUILD_BENCH=ON >/dev/null
    cmake --build "$build" -j "$RADIX_JOBS" --target radix radix_startup_probe
    if [ ! -x /usr/bin/dbus-launch ]; then
        [ "$(id -u)" -eq 0 ] || { echo "dbus-launch is not installed and this is not root" >&2; exit 1; }
        unpacked=$(mktemp -d)
        trap 'rm -rf "$unpacked"' EXIT
        (cd "$unpacked" && apt-get download dbus-x11 >/dev/null 2>&1 && dpkg-deb -x dbus-x11_*.deb root)
        RADIX_IN_BUS_BENCH=$unpacked/root/usr/bin unshare -m --propagation private "$0" "$@"
        exit
    fi
    export RADIX_IN_BUS_BENCH=installed
fi
if [ "$RADIX_IN_BUS_BENCH" != installed ]; then
    mount -t overlay overlay -o "lowerdir=$RADIX_IN_BUS_BENCH:/usr/bin" /usr/bin
fi

program=${2:-$build/app/radix}
probe=$build/bench/startup/radix_startup_probe
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
for round in $(seq 0 "$runs"); do
    for kind in without with; do
        if [ "$kind" = without ]; then
            line=$(env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$results" HOME=/etc/hostname \
                   xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$probe" "$program")
        else
            line=$(XDG_RUNTIME_DIR="$results" xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
                   dbus-run-session -- "$probe" "$program" 2>/dev/null)
        fi
        [ "$round" -eq 0 ] || echo "$line" >>"$results/$kind"
    done
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "Start-up under Xvfb, no window manager: medians of $runs runs ($(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg))"
printf '%-34s %10s %11s\n' "$program" "mapped ms" "painted ms"
for kind in with without; do
    printf '%-34s %10.1f %11.1f\n' "$kind a session bus" \
        "$(cut -d' ' -f1 "$results/$kind" | median)" "$(cut -d' ' -f2 "$results/$kind" | median)"
done
