#!/usr/bin/env bash
# The Debian package, checked without changing this machine: built, checked by lintian, its
# dependencies resolved by apt-get without installing anything, and unpacked into a temporary root
# where its files are validated and its programs run. Only with RADIX_INSTALL_PACKAGE=1 (which
# .ci/run sets, on CI's throw-away machine) is it also installed for real, checked the same way
# where it landed, and purged again.
set -euo pipefail
scripts/install-deps.sh build window test package
# shellcheck source=scripts/private-home.sh
. scripts/private-home.sh package
scripts/build-package.sh build/package
debs=(build/package/radix_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "50-package: expected one package, found: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}

# Errors fail the stage; warnings are listed.
lintian --fail-on error "$deb"

# Every dependency can be met from this system's package sources.
apt-get install --simulate -qq --no-install-recommends "./$deb" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The files and programs of the package below ROOT (empty: as installed on this machine).
check_package_files() {
    local root=$1
    local converted
    converted=$("$root/usr/bin/radix-convert" --from 10 --to 2 --precision 4 12,5)
    [ "$converted" = "1100,1" ] || { echo "50-package: radix-convert printed '$converted'" >&2; return 1; }
    # The pages are in Russian: in a non-UTF-8 locale (CI's root shell may have no LANG) troff
    # warns about every Cyrillic letter, which would hide the pages' own warnings.
    local page
    for page in radix-convert radix; do
        LC_ALL=C.UTF-8 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" >/dev/null
    done

    [ -x "$root/usr/bin/radix" ] || { echo "50-package: the package holds no /usr/bin/radix" >&2; return 1; }
    desktop-file-validate "$root/usr/share/applications/radix.desktop"
    appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.radix.radix.metainfo.xml"
    local icon
    icon=$(file -b "$root/usr/share/icons/hicolor/32x32/apps/radix.png")
    [[ $icon == "PNG image data, 32 x 32,"* ]] || { echo "50-package: icon is $icon" >&2; return 1; }
    # The program starts and shows its window (in a session of its own, as on a desktop).
    local runtime_dir
    runtime_dir=$(mktemp -d -p "$work")
    # shellcheck disable=SC2016 # the inner bash expands its own arguments
    XDG_RUNTIME_DIR=$runtime_dir xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
        "$1" & radix=$!
        timeout 20 xdotool search --sync --onlyvisible --pid $radix >/dev/null
        shown=$?
        kill $radix
        [ $shown -eq 0 ] || { echo "50-package: no window of $1 within 20 s" >&2; exit 1; }
    ' bash "$root/usr/bin/radix"
}

dpkg-deb -x "$deb" "$work/root"
check_package_files "$work/root"
echo "50-package: the unpacked package's files are valid and its programs run" >&2

[ "${RADIX_INSTALL_PACKAGE:-0}" = 1 ] || exit 0
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
trap 'rm -rf "$work"; "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq radix >/dev/null' EXIT
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "./$deb"
check_package_files ""
echo "50-package: the package installs and its programs run" >&2
