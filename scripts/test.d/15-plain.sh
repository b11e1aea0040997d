#!/usr/bin/env bash
# The plain Release build that a packager or a new contributor runs (no preset), with warnings as
# errors, by both compilers of Debian 12: GCC 12 with Makefiles, the default generator, and
# Clang 14 with Ninja. The engine, run-time, exact conversion and converter tests then run on
# each: -O3 is where a compiler could break the arithmetic.
set -euo pipefail
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
scripts/install-deps.sh build window test clang
# Listing the window tests runs them at build time: what Qt and fontconfig keep for a user (the
# font cache) goes into the build folder.
# shellcheck source=scripts/private-home.sh
. scripts/private-home.sh plain
for compiler in g++:"Unix Makefiles" clang++:Ninja; do
    build=build/plain-${compiler%%:*}
    rm -rf "$build"
    echo "15-plain: ${compiler%%:*}, ${compiler#*:}" >&2
    CXX=${compiler%%:*} cmake -S . -B "$build" -G "${compiler#*:}" -DCMAKE_BUILD_TYPE=Release \
        -DRADIX_WERROR=ON >/dev/null
    cmake --build "$build" -j "$RADIX_JOBS"
    for tests in runtime engine exact cli; do
        ctest --test-dir "$build/tests/$tests" --no-tests=error --output-on-failure -j "$RADIX_JOBS"
    done
done
