# A bounded libFuzzer run over the convert pipeline, under ASan and UBSan.
set -euo pipefail
scripts/install-deps.sh build fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$RADIX_JOBS"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp tests/fuzz/corpus/* "$work/"
build/fuzz/tests/fuzz/fuzz_pipeline -max_total_time="${RADIX_FUZZ_SECONDS:-60}" -timeout=10 \
    -max_len=4096 -artifact_prefix=build/fuzz/ -print_final_stats=1 "$work" 2>&1 | tail -n 12
