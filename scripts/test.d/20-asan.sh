#!/usr/bin/env bash
# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
scripts/install-deps.sh build window test
# shellcheck source=scripts/private-home.sh
. scripts/private-home.sh asan
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$RADIX_JOBS"
ctest --preset asan -j "$RADIX_JOBS"
