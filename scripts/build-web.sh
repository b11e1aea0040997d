#!/usr/bin/env bash
# Installs emscripten and builds the browser build: the Node converter
# build/web/cli/radix-convert.js (run as `node build/web/cli/radix-convert.js`).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
cmake --preset web >/dev/null
cmake --build --preset web -j "${RADIX_JOBS:-$(nproc)}" --target radix-convert
ls -l build/web/cli/radix-convert.js
