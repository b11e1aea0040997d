#!/usr/bin/env bash
# What a paste of ten million digits into the number field costs the window
# (bench/paste/paste_memory.cpp): the resident memory it adds per character pasted, the paste's
# time, and a digit's typed and a conversion's with the text in the field, and what the window
# holds for the text once the clipboard is emptied; medians of RUNS runs (default 5), each in a
# process of its own.
# Usage: bench/paste-memory.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
runs=${1:-5}
build=build/startup-bench
scripts/install-deps.sh build window bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRADIX_BUILD_TESTS=OFF \
    -DRADIX_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$RADIX_JOBS" --target radix_paste_memory
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
export XDG_RUNTIME_DIR=$results
# Qt's offscreen platform tells of what it cannot do; that is shown only when a run fails.
for _ in $(seq "$runs"); do
    "$build/bench/paste/radix_paste_memory" >>"$results/runs" 2>"$results/errors" ||
        { cat "$results/errors" >&2; exit 1; }
done
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "A paste of 10,000,000 digits into the number field: medians of $runs runs ($(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg))"
printf '%-28s %s\n' "bytes a character" "$(cut -d' ' -f1 "$results/runs" | median)" \
    "paste ms" "$(cut -d' ' -f2 "$results/runs" | median)" \
    "typing ms, text in" "$(cut -d' ' -f3 "$results/runs" | median)" \
    "conversion ms, text in" "$(cut -d' ' -f4 "$results/runs" | median)" \
    "bytes a character held" "$(cut -d' ' -f5 "$results/runs" | median)"
