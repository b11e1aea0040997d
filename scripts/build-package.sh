#!/usr/bin/env bash
# Builds the Debian package of Radix, BUILD_DIR/radix_VERSION-REVISION_ARCH.deb, from the install
# rules: `cmake --install` into a staging tree, then CPack's DEB generator.
# Usage: scripts/build-package.sh [--arch ARCH] [BUILD_DIR [CMAKE_OPTION...]]
# ARCH (or the variable RADIX_PACKAGE_ARCH) is the Debian architecture of the package: this
# machine's by default (BUILD_DIR build/package), or arm64, cross-built (build/package-arm64).
# Needs the groups build, window and package of scripts/install-deps.sh, and arm64 for arm64.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
arch=${RADIX_PACKAGE_ARCH:-$(dpkg --print-architecture)}
if [ "${1:-}" = --arch ]; then
    arch=${2:?"build-package.sh: --arch needs an architecture"}
    shift 2
fi
cross=()
if [ "$arch" = "$(dpkg --print-architecture)" ]; then
    build=${1:-build/package}
else
    case $arch in
    arm64) cross=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake") ;;
    *)
        echo "build-package.sh: no cross build for the architecture '$arch' (arm64 is one)" >&2
        exit 2
        ;;
    esac
    build=${1:-build/package-$arch}
fi
shift $(($# > 0 ? 1 : 0))

# Debian's own compiler and linker flags for the package's architecture, with every hardening
# feature (fortified functions, stack protector, full RELRO with immediate binding). Warnings
# are not errors here, as in any build that does not ask for them: a warning that only these
# flags raise must not stop a package build.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_HOST_ARCH=$arch
cmake -S . -B "$build" -G Ninja "${cross[@]}" \
    -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DRADIX_BUILD_TESTS=OFF -DRADIX_BUILD_BENCH=OFF -DRADIX_BUILD_FUZZ=OFF \
    "$@" >/dev/null
cmake --build "$build" -j "$RADIX_JOBS"
rm -f "$build"/radix_*.deb
(cd "$build" && cpack -G DEB)
