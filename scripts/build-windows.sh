#!/usr/bin/env bash
# Installs the cross compiler and builds the 32-bit Windows programs: build/windows/radix.exe
# (one static executable, no DLL beside it) and build/windows/cli/radix-convert.exe.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build windows
cmake --preset windows >/dev/null
cmake --build --preset windows -j "${RADIX_JOBS:-6}" --target radix radix-convert
ls -l build/windows/radix.exe build/windows/cli/radix-convert.exe
