#!/usr/bin/env bash
# The default build and all its tests.
set -euo pipefail
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
scripts/install-deps.sh build window test
# shellcheck source=scripts/private-home.sh
. scripts/private-home.sh native
cmake --preset default >/dev/null
cmake --build --preset default -j "$RADIX_JOBS"
ctest --preset default -j "$RADIX_JOBS"
