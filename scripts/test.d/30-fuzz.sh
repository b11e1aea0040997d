#!/usr/bin/env bash
# Bounded libFuzzer runs under ASan and UBSan, each of which must reach its floor of coverage
# edges: the convert pipeline (a target whose libraries report no coverage finds about 70 edges,
# the seeds alone about 290, a few seconds of fuzzing over 400), and the converter's own layer on
# streams of the target's making (the seeds alone about 590, a minute of fuzzing about 720).
set -euo pipefail
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
scripts/install-deps.sh build fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$RADIX_JOBS"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# fuzz TARGET SEEDS FLOOR MAX_LEN
fuzz() {
    local target=$1 seeds=$2 floor=$3 max_len=$4 coverage
    mkdir "$work/$target"
    cp "$seeds"/* "$work/$target/"
    "build/fuzz/tests/fuzz/$target" -max_total_time="${RADIX_FUZZ_SECONDS:-60}" -timeout=10 \
        -max_len="$max_len" -artifact_prefix=build/fuzz/ -print_final_stats=1 "$work/$target" \
        >"$work/$target.log" 2>&1 || { tail -n 40 "$work/$target.log"; exit 1; }
    tail -n 8 "$work/$target.log"
    coverage=$(grep -o 'cov: [0-9]*' "$work/$target.log" | tail -n 1 | cut -d' ' -f2)
    if [ "${coverage:-0}" -lt "$floor" ]; then
        echo "$target reached ${coverage:-no} coverage edges, fewer than the floor of $floor" >&2
        exit 1
    fi
    echo "$target reached $coverage coverage edges (floor $floor)"
}

fuzz fuzz_pipeline tests/fuzz/corpus 350 16384
fuzz fuzz_converter tests/fuzz/converter-corpus 640 4096
