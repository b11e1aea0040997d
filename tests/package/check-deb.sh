#!/usr/bin/env bash
# Checks a Debian package of Radix without changing this machine: lintian, its dependencies
# resolved by apt-get without installing anything, and its files validated and its programs run
# where it is unpacked, in a temporary root. A package of another architecture (arm64 on amd64)
# has its programs run under qemu-user, with that architecture's libraries of this machine.
# With --installed the same files and programs are checked where the package was installed.
# Usage: tests/package/check-deb.sh [--installed] DEB
set -euo pipefail
installed=0
if [ "${1:-}" = --installed ]; then
    installed=1
    shift
fi
deb=${1:?"usage: check-deb.sh [--installed] DEB"}
fail() { echo "check-deb: $*" >&2; exit 1; }

emulator=()
arch=$(dpkg-deb -f "$deb" Architecture)
if [ "$arch" != "$(dpkg --print-architecture)" ]; then
    case $arch in
    arm64) emulator=(qemu-aarch64 -L /) ;;
    *) fail "no way to run programs of the architecture '$arch' here" ;;
    esac
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The files and programs of the package below ROOT (empty: as installed on this machine).
check_package_files() {
    local root=$1
    local converted
    converted=$("${emulator[@]}" "$root/usr/bin/radix-convert" --from 10 --to 2 --precision 4 12,5)
    [ "$converted" = "1100,1" ] || fail "radix-convert printed '$converted'"
    # The pages are in Russian: in a non-UTF-8 locale (CI's root shell may have no LANG) troff
    # warns about every Cyrillic letter, which would hide the pages' own warnings.
    local page
    for page in radix-convert radix; do
        LC_ALL=C.UTF-8 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" >/dev/null
    done

    [ -x "$root/usr/bin/radix" ] || fail "the package holds no /usr/bin/radix"
    desktop-file-validate "$root/usr/share/applications/radix.desktop"
    appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.radix.radix.metainfo.xml"
    local icon
    icon=$(file -b "$root/usr/share/icons/hicolor/32x32/apps/radix.png")
    [[ $icon == "PNG image data, 32 x 32,"* ]] || fail "icon is $icon"
    # The program starts and shows its window (in a session of its own, as on a desktop).
    local runtime_dir
    runtime_dir=$(mktemp -d -p "$work")
    # shellcheck disable=SC2016 # the inner bash expands its own arguments
    XDG_RUNTIME_DIR=$runtime_dir xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
        "$@" & radix=$!
        timeout 20 xdotool search --sync --onlyvisible --pid $radix >/dev/null
        shown=$?
        kill $radix
        [ $shown -eq 0 ] || { echo "check-deb: no window of $* within 20 s" >&2; exit 1; }
    ' bash "${emulator[@]}" "$root/usr/bin/radix"
}

if [ "$installed" = 1 ]; then
    check_package_files ""
    echo "check-deb: the installed package's files are valid and its programs run" >&2
    exit 0
fi

# Errors fail the check; warnings are listed.
lintian --fail-on error "$deb"

# Every dependency can be met from this system's package sources (for another architecture,
# from that architecture's, which apt must know).
apt-get install --simulate -qq --no-install-recommends "$(realpath "$deb")" >/dev/null

dpkg-deb -x "$deb" "$work/root"
check_package_files "$work/root"
echo "check-deb: the unpacked $arch package's files are valid and its programs run" >&2
