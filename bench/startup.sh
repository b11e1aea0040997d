#!/usr/bin/env bash
# Start-up of the desktop program beside the floor that Qt itself sets: the time from starting
# the program under Xvfb until its window is mapped and until it is painted, and its resident
# memory (VmRSS) two seconds after the paint; medians over RUNS runs of each, interleaved.
# The floor is radix_minimal_window: a Qt window of the same size with one label.
# The times are taken from outside by radix_startup_probe (see its header): the program is not
# told that it is measured. Xvfb runs with no window manager.
# Usage: bench/startup.sh [RUNS]   (default 11; one unmeasured warm-up run of each comes first)
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
runs=${1:-11}
build=build/startup-bench

scripts/install-deps.sh build window bench startup-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRADIX_BUILD_TESTS=OFF \
    -DRADIX_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$RADIX_JOBS" --target radix radix_minimal_window radix_startup_probe

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
export XDG_RUNTIME_DIR=$results
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

# shellcheck disable=SC2016 # the inner bash expands its own arguments
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
    set -euo pipefail
    probe=$1 results=$2 runs=$3
    shift 3
    for run in $(seq 0 "$runs"); do
        for program in "$@"; do
            line=$("$probe" "$program")
            [ "$run" -eq 0 ] || echo "$line" >>"$results/${program##*/}"
        done
    done' bash "$build/bench/startup/radix_startup_probe" "$results" "$runs" \
    "$build/app/radix" "$build/bench/startup/radix_minimal_window"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
row() {
    local file=$results/$2
    printf '%-22s %10.1f %11.1f %14.1f\n' "$1" \
        "$(cut -d' ' -f1 "$file" | median)" "$(cut -d' ' -f2 "$file" | median)" \
        "$(cut -d' ' -f3 "$file" | median | awk '{ print $1 / 1024 }')"
}
echo "Start-up under Xvfb, no window manager: medians of $runs runs ($(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg))"
printf '%-22s %10s %11s %14s\n' program "mapped ms" "painted ms" "VmRSS MiB, 2 s"
row radix radix
row "minimal Qt window" radix_minimal_window
