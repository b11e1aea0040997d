#!/usr/bin/env bash
# The 32-bit Windows programs, cross-built with mingw-w64, and their tests under wine: the engine
# and runtime tests and the scenarios of radix.exe headless (wine's null graphics driver), then
# screenshots of the window under Xvfb, build/windows/radix-window.bmp with its working window
# build/windows/radix-working.bmp and, on a screen of 144 dpi (150 %),
# build/windows/radix-window-144dpi.bmp.
set -euo pipefail
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
scripts/install-deps.sh build windows wine
cmake --preset windows >/dev/null

# shellcheck source=scripts/private-home.sh
. scripts/private-home.sh wine
export WINEPREFIX=$PWD/build/windows/wine WINEARCH=win32 LANG=ru_RU.UTF-8 WINEDEBUG=-all
scripts/wine-prefix.sh "$WINEPREFIX" null
# A wineserver started inside a test would keep ctest's output pipes open: start a persistent
# one, and wine's services with it, before ctest runs.
wineserver -p
trap 'wineserver -k || true' EXIT
wine cmd /c exit

cmake --build --preset windows -j "$RADIX_JOBS"
# Now and then wine crashes a test program as it exits, after every test in it has passed
# (seen in engine_tests.exe with many programs running at once). A failed test is run once more,
# alone, and must pass then; the log names it, so a flaky test of our own stays visible.
if ! ctest --preset windows -j "$RADIX_JOBS"; then
    echo "40-windows.sh: the failed tests once more, one at a time" >&2
    ctest --preset windows --rerun-failed
fi
bash tests/cli/windows-console.sh build/windows/cli/radix-convert.exe

converted=$(wine build/windows/cli/radix-convert.exe --from 10 --to 2 --precision 4 12,5 | tr -d '\r')
if [ "$converted" != "1100,1" ]; then
    echo "radix-convert.exe under wine: 12,5 from base 10 to base 2 gave '$converted', not 1100,1" >&2
    exit 1
fi

wineserver -k
wineserver -w
RADIX_WORKING_SHOT=build/windows/radix-working.bmp bash tests/win32/screenshot.sh "$WINEPREFIX" \
    build/windows/tests/win32/windows_program_screenshot.exe build/windows/radix-window.bmp
# The screen of a laptop at 150 %.
RADIX_SCREEN_SIZE=1920x1080 bash tests/win32/screenshot.sh "$WINEPREFIX" \
    build/windows/tests/win32/windows_program_screenshot.exe build/windows/radix-window-144dpi.bmp 144
