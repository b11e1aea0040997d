#!/usr/bin/env bash
# Runs a Windows program under wine on a screen of the given density: wine reads LogPixels from
# the registry when a process starts. The value is removed afterwards, back to wine's 96.
# Usage: tests/win32/at-density.sh DPI PROGRAM [ARGUMENT...]
set -euo pipefail
density=$1
shift
key='HKCU\Control Panel\Desktop'
wine reg add "$key" /v LogPixels /t REG_DWORD /d "$density" /f >/dev/null
trap 'wine reg delete "$key" /v LogPixels /f >/dev/null 2>&1 || true' EXIT
RADIX_TEST_DENSITY=$density wine "$@"
