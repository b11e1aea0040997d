#!/usr/bin/env bash
# Installs what the program needs, builds it and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
scripts/install-deps.sh build window
cmake --preset default -DRADIX_BUILD_TESTS=OFF >/dev/null
cmake --build --preset default -j "$RADIX_JOBS" --target radix
exec build/default/app/radix
