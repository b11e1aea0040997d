#!/usr/bin/env bash
# A bounded libFuzzer run over the convert pipeline, under ASan and UBSan. The run must reach a
# coverage floor: a target whose libraries report no coverage finds about 70 edges, the seeds alone
# about 290, a few seconds of fuzzing over 400.
set -euo pipefail
scripts/install-deps.sh build fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$RADIX_JOBS"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
cp tests/fuzz/corpus/* "$work/corpus/"
build/fuzz/tests/fuzz/fuzz_pipeline -max_total_time="${RADIX_FUZZ_SECONDS:-60}" -timeout=10 \
    -max_len=16384 -artifact_prefix=build/fuzz/ -print_final_stats=1 "$work/corpus" \
    >"$work/log" 2>&1 || { tail -n 40 "$work/log"; exit 1; }
tail -n 8 "$work/log"
floor=350
coverage=$(grep -o 'cov: [0-9]*' "$work/log" | tail -n 1 | cut -d' ' -f2)
if [ "${coverage:-0}" -lt "$floor" ]; then
    echo "fuzzing reached ${coverage:-no} coverage edges, fewer than the floor of $floor" >&2
    exit 1
fi
echo "fuzzing reached $coverage coverage edges (floor $floor)"
