#!/usr/bin/env bash
# The Debian package, checked without changing this machine: built, checked by lintian, its
# dependencies resolved by apt-get without installing anything, and unpacked into a temporary root
# where its files are validated and its programs run (tests/package/check-deb.sh). Only with
# RADIX_INSTALL_PACKAGE=1 (which .ci/run sets, on CI's throw-away machine) is it also installed
# for real, checked the same way where it landed, and purged again.
set -euo pipefail
scripts/install-deps.sh build window test package
# shellcheck source=scripts/private-home.sh
. scripts/private-home.sh package
scripts/build-package.sh build/package
debs=(build/package/radix_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "50-package: expected one package, found: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
tests/package/check-deb.sh "$deb"

[ "${RADIX_INSTALL_PACKAGE:-0}" = 1 ] || exit 0
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
trap '"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq radix >/dev/null' EXIT
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "./$deb"
tests/package/check-deb.sh --installed "$deb"
echo "50-package: the package installs and its programs run" >&2
