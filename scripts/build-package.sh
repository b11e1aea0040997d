#!/usr/bin/env bash
# Builds the Debian package of Radix, BUILD_DIR/radix_VERSION-REVISION_ARCH.deb, from the install
# rules: `cmake --install` into a staging tree, then CPack's DEB generator.
# Usage: scripts/build-package.sh [BUILD_DIR [CMAKE_OPTION...]]   (default build/package)
# Needs the groups build, window and package of scripts/install-deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/package}
shift $(($# > 0 ? 1 : 0))

# Debian's own compiler and linker flags, with every hardening feature (fortified functions,
# stack protector, full RELRO with immediate binding). Warnings are not errors here, as in any
# build that does not ask for them: a warning that only these flags raise must not stop a
# package build.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DRADIX_BUILD_TESTS=OFF -DRADIX_BUILD_BENCH=OFF -DRADIX_BUILD_FUZZ=OFF \
    "$@" >/dev/null
cmake --build "$build" -j "${RADIX_JOBS:-6}"
rm -f "$build"/radix_*.deb
(cd "$build" && cpack -G DEB)
