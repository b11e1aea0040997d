#!/usr/bin/env bash
# radix-convert on one very long line, 50 MB and 200 MB, measured side by side in one run: a
# number with a fraction of that many digits, read from a file and answered into /dev/null. Prints
# the median seconds and peak resident memory of the runs for each length, the ratio of the times
# (4 when the time grows with the length), and the memory against the line's length.
# Usage: bench/long-line.sh [RUNS [OTHER_CONVERTER]]  (RUNS defaults to 5; another converter, such
# as an older build, is measured instead of the one built here)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
scripts/install-deps.sh build line-bench

build=build/batch-bench
if [ -n "${2:-}" ]; then
    converter=$2
else
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRADIX_BUILD_WINDOW=OFF \
        -DRADIX_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build" --target radix-convert >/dev/null
    converter=$build/cli/radix-convert
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sizes=(50000000 200000000)
for size in "${sizes[@]}"; do
    { printf '0,'; head -c "$size" /dev/zero | tr '\0' 3; echo; } >"$work/line-$size"
done

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
for ((run = 1; run <= runs; run++)); do
    for size in "${sizes[@]}"; do
        /usr/bin/time -f '%e %M' -o "$work/measure" "$converter" --precision 5 \
            <"$work/line-$size" >/dev/null
        read -r seconds kilobytes <"$work/measure"
        echo "$seconds" >>"$work/seconds-$size"
        echo "$kilobytes" >>"$work/kilobytes-$size"
    done
done

printf '%-12s %10s %14s %16s\n' "line bytes" "median s" "peak KiB" "peak / line"
for size in "${sizes[@]}"; do
    awk -v size="$size" -v s="$(median <"$work/seconds-$size")" \
        -v k="$(median <"$work/kilobytes-$size")" \
        'BEGIN { printf "%-12d %10.3f %14d %16.4f\n", size, s, k, k * 1024 / size }'
done
awk -v small="$(median <"$work/seconds-${sizes[0]}")" -v large="$(median <"$work/seconds-${sizes[1]}")" \
    'BEGIN { printf "time of 200 MB / time of 50 MB: %.2f\n", large / small }'
echo "($runs runs each, interleaved; $converter; $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg))"
