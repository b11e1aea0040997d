#!/usr/bin/env bash
# radix-convert on a large batch beside GNU bc, measured side by side in one run: 1,000,000
# twelve-digit numbers with a six-digit fraction, from base 10 into base 16 with 10 digits after
# the comma, read from a file and written to /dev/null; each time is the whole process. Beside
# them `awk '{print $1}'` on the same file: the floor, what reading and writing the lines costs.
# Prints the median of the runs for each program, numbers per second, how many times faster than
# bc, and how many times the awk floor it takes.
# Usage: bench/batch.sh [RUNS [OTHER_CONVERTER...]]  (RUNS defaults to 5; other converters, such
# as an older build, are timed beside the one built here)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
shift || true
scripts/install-deps.sh build batch-bench

build=build/batch-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRADIX_BUILD_WINDOW=OFF \
    -DRADIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target radix-convert >/dev/null
converters=("$build/cli/radix-convert" "$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count=1000000
awk -v count="$count" 'BEGIN {
    srand(1)
    for (i = 0; i < count; i++)
        printf "%.0f.%06d\n", 100000000000 + int(rand() * 900000000000), int(rand() * 1000000)
}' >"$work/numbers"
# bc writes as many base-16 digits after the point as its scale needs: scale 12 gives 10.
{
    printf 'obase=16\nscale=12\n'
    sed 's|$|/1|' "$work/numbers"
} >"$work/bc-input"

# Seconds that one command takes, its input and output redirected as given.
seconds() {
    local start=$EPOCHREALTIME
    "$@"
    local end=$EPOCHREALTIME
    echo "$end $start" | awk '{ printf "%.3f\n", $1 - $2 }'
}
median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
run_converter() { "$1" --to 16 --precision 10 <"$work/numbers" >/dev/null; }
run_bc() { bc <"$work/bc-input" >/dev/null; }
run_awk() { awk '{print $1}' <"$work/numbers" >/dev/null; }

for ((run = 1; run <= runs; run++)); do
    for i in "${!converters[@]}"; do
        seconds run_converter "${converters[$i]}" >>"$work/times-$i"
    done
    seconds run_bc >>"$work/times-bc"
    seconds run_awk >>"$work/times-awk"
done

bc_median=$(median <"$work/times-bc")
awk_median=$(median <"$work/times-awk")
printf '%-40s %10s %14s %10s %10s\n' program "median s" "numbers/s" "x bc" "/ awk"
row() {
    awk -v name="$1" -v m="$2" -v b="$bc_median" -v a="$awk_median" -v n="$count" \
        'BEGIN { printf "%-40s %10.3f %14.0f %10.1f %10.2f\n", name, m, n / m, b / m, m / a }'
}
for i in "${!converters[@]}"; do
    row "${converters[$i]}" "$(median <"$work/times-$i")"
done
row bc "$bc_median"
row "awk '{print \$1}'" "$awk_median"
echo "($runs runs each, interleaved; $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg))"
