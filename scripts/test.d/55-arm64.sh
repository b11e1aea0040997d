#!/usr/bin/env bash
# The arm64 Linux programs, cross-built with Debian's aarch64 compiler against Debian's arm64
# libraries, and their tests under qemu-user (the x87 comparisons skip there); then the arm64
# converter's answers against the amd64 one's over every pair of bases, and the arm64 package,
# checked as the amd64 one is, its programs run under qemu. The window's screenshot is
# build/arm64/radix-window.png.
set -euo pipefail
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
scripts/install-deps.sh build window test package arm64
# shellcheck source=scripts/private-home.sh
. scripts/private-home.sh arm64
cmake --preset arm64 >/dev/null
cmake --build --preset arm64 -j "$RADIX_JOBS"
ctest --preset arm64 -j "$RADIX_JOBS"
ls build/arm64/radix-window.png >/dev/null

# The amd64 converter, whose arithmetic the x87 comparisons check: the default build's.
cmake --preset default >/dev/null
cmake --build --preset default -j "$RADIX_JOBS" --target radix-convert
tests/cli/same-answers.sh build/default/cli/radix-convert build/arm64/launchers/radix-convert

scripts/build-package.sh --arch arm64 build/package-arm64
debs=(build/package-arm64/radix_*_arm64.deb)
[ ${#debs[@]} -eq 1 ] || { echo "55-arm64: expected one package, found: ${debs[*]}" >&2; exit 1; }
tests/package/check-deb.sh "${debs[0]}"
