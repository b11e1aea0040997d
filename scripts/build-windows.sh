#!/usr/bin/env bash
# Installs the cross compiler and NSIS and builds the 32-bit Windows programs and their two
# artefacts, all in build/windows:
#   radix.exe (one static executable, no DLL beside it) and cli/radix-convert.exe;
#   radix-VERSION-win32.zip, both programs and a read-me in Russian, to run from any folder;
#   radix-VERSION-win32-setup.exe, the installer (per user; for all users when run elevated).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
scripts/install-deps.sh build windows installer
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$RADIX_JOBS" --target radix radix-convert radix_zip \
    radix_installer
ls -l build/windows/radix.exe build/windows/cli/radix-convert.exe build/windows/radix-*-win32.zip \
    build/windows/radix-*-win32-setup.exe
