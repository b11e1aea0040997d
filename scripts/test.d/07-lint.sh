#!/usr/bin/env bash
# Lint: shellcheck on every shell script, and clang-tidy with .clang-tidy on every translation
# unit of ours in the default configuration (its compile_commands.json), in parallel. Both must
# find nothing; a suppression is inline, narrow, and says why.
set -euo pipefail
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
scripts/install-deps.sh build window test lint
git ls-files -z '*.sh' .ci/run | xargs -0 shellcheck -x
cmake --preset default >/dev/null
# GCC's own warning options in the compile commands are unknown to clang.
run-clang-tidy -p build/default -j "$RADIX_JOBS" -quiet -extra-arg=-Wno-unknown-warning-option \
    "^$PWD/(app|bench|cli|engine|exact|runtime|tests|toolkit|tools|window)/" >build/clang-tidy.log 2>&1 || {
    grep -E '(warning|error):' build/clang-tidy.log >&2 || cat build/clang-tidy.log >&2
    echo "07-lint: clang-tidy found the above (the whole output in build/clang-tidy.log)" >&2
    exit 1
}
