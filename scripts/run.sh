#!/usr/bin/env bash
# Installs what the program needs, builds it and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build window
cmake --preset default -DRADIX_BUILD_TESTS=OFF >/dev/null
cmake --build --preset default -j "$(nproc)" --target radix
exec build/default/app/radix
