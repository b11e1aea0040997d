# The Debian package: build it, check it with lintian, install it on this machine with apt-get,
# and check what it installed. The package is removed again at the end.
set -euo pipefail
scripts/install-deps.sh build window test package
scripts/build-package.sh build/package
debs=(build/package/radix_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "50-package: expected one package, found: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}

# Errors fail the stage; warnings are listed.
lintian --fail-on error "$deb"

trap 'DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq radix >/dev/null' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "./$deb"

converted=$(/usr/bin/radix-convert --from 10 --to 2 --precision 4 12,5)
[ "$converted" = "1100,1" ] || { echo "50-package: radix-convert printed '$converted'" >&2; exit 1; }
# The page is in Russian: in a non-UTF-8 locale (CI's root shell may have no LANG) troff warns
# about every Cyrillic letter, which would hide the page's own warnings.
LC_ALL=C.UTF-8 man --warnings -l /usr/share/man/man1/radix-convert.1.gz >/dev/null

[ -x /usr/bin/radix ] || { echo "50-package: the package holds no /usr/bin/radix" >&2; exit 1; }
desktop-file-validate /usr/share/applications/radix.desktop
appstreamcli validate --no-net /usr/share/metainfo/io.github.radix.radix.metainfo.xml
icon=$(file -b /usr/share/icons/hicolor/32x32/apps/radix.png)
[[ $icon == "PNG image data, 32 x 32,"* ]] || { echo "50-package: icon is $icon" >&2; exit 1; }
# The installed program starts and shows its window (in a session of its own, as on a desktop).
runtime_dir=$(mktemp -d)
trap 'rm -rf "$runtime_dir"; DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq radix >/dev/null' EXIT
XDG_RUNTIME_DIR=$runtime_dir xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    /usr/bin/radix & radix=$!
    timeout 20 xdotool search --sync --onlyvisible --pid $radix >/dev/null
    kill $radix'
echo "50-package: the package installs and its programs run" >&2
