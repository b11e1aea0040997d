#!/usr/bin/env bash
# Installs emscripten and builds the browser build: the page build/web/site/ (for any static
# host as it is) and the Node converter build/web/cli/radix-convert.js.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
scripts/install-deps.sh build web
cmake --preset web >/dev/null
cmake --build --preset web -j "$RADIX_JOBS" --target radix radix-convert
ls -l build/web/site build/web/cli/radix-convert.js
