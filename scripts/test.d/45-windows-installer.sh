#!/usr/bin/env bash
# The Windows artefacts of scripts/build-windows.sh under wine, in a prefix of their own:
# - the portable zip holds both programs and the read-me, and its converter runs where it was
#   unpacked;
# - the installer, silent (/S), once as wine's user is (elevated: for all users) and once with
#   /CurrentUser (what a user without administrator rights gets): the files, the Start-menu
#   shortcut and the uninstall entry exist, the installed radix.exe starts and closes with exit
#   code 0, and the silent uninstaller leaves the prefix's files and both uninstall keys as they
#   were before the installation.
set -euo pipefail
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
scripts/install-deps.sh build windows installer wine
scripts/build-windows.sh
cmake --build --preset windows -j "$RADIX_JOBS" --target windows_program_start_close

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
zip=build/windows/radix-$version-win32.zip
setup=$PWD/build/windows/radix-$version-win32-setup.exe
driver=$PWD/build/windows/tests/win32/windows_program_start_close.exe
fail() { echo "45-windows-installer: $*" >&2; exit 1; }

# shellcheck source=scripts/private-home.sh
. scripts/private-home.sh wine
export WINEPREFIX=$PWD/build/windows/wine-installer WINEARCH=win32 LANG=ru_RU.UTF-8 WINEDEBUG=-all
rm -rf "$WINEPREFIX"
scripts/wine-prefix.sh "$WINEPREFIX" null
trap 'wineserver -k 2>/dev/null || true' EXIT

# The portable zip.
unpacked=$WINEPREFIX/drive_c/portable
mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$OLDPWD/$zip")
for file in radix.exe radix-convert.exe readme.txt; do
    [ -f "$unpacked/radix-$version-win32/$file" ] || fail "the zip holds no $file"
done
converted=$(wine "C:\\portable\\radix-$version-win32\\radix-convert.exe" --from 10 --to 2 \
    --precision 4 12,5 | tr -d '\r')
[ "$converted" = "1100,1" ] || fail "the unpacked radix-convert.exe printed '$converted'"
rm -rf "$unpacked"
wineserver -w

windows_folder() { wine cmd /c echo "%$1%" | tr -d '\r'; }
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Radix'
# The uninstall entry under ROOT as UTF-8 text, or nothing when there is none.
uninstall_entry() {
    local exported=$WINEPREFIX/drive_c/entry.reg
    rm -f "$exported"
    if wine reg export "$1\\$key" 'C:\entry.reg' >/dev/null 2>&1; then
        iconv -f UTF-16LE -t UTF-8 "$exported" | tr -d '\r'
    fi
    rm -f "$exported"
}
# Every file and folder of drive C:, but the temporary folders, where NSIS unpacks itself.
prefix_files() {
    (cd "$WINEPREFIX/drive_c" && find . -path './users/*/Temp' -prune -o -print | LC_ALL=C sort)
}

# install_round NAME ROOT FOLDER START_MENU [OPTION...]: installs with the options, checks what
# the installation made in FOLDER, START_MENU and the uninstall entry under ROOT, runs the
# program, uninstalls and checks that nothing is left.
install_round() {
    local name=$1 root=$2 folder=$3 start_menu=$4
    shift 4
    local before after unix_folder shortcut entry
    before=$(prefix_files)
    wine "$setup" /S "$@" || fail "$name: the installer failed"
    wineserver -w

    unix_folder=$(winepath -u "$folder")
    for file in radix.exe radix-convert.exe readme.txt uninstall.exe; do
        [ -f "$unix_folder/$file" ] || fail "$name: no $file in $folder"
    done
    shortcut=$(winepath -u "$start_menu")/"Radix — перевод чисел.lnk"
    [ -f "$shortcut" ] || fail "$name: no shortcut $shortcut"
    grep -qxF "$folder\\radix.exe" <<<"$(strings -a "$shortcut")" ||
        fail "$name: the shortcut does not lead to $folder\\radix.exe"
    entry=$(uninstall_entry "$root")
    for value in '"DisplayName"="Radix — перевод чисел"' "\"DisplayVersion\"=\"$version\"" \
        '"Publisher"="The Radix developers"' \
        "\"DisplayIcon\"=\"${folder//\\/\\\\}\\\\radix.exe,0\"" \
        "\"UninstallString\"=\"\\\"${folder//\\/\\\\}\\\\uninstall.exe\\\"\""; do
        grep -qxF "$value" <<<"$entry" || fail "$name: the uninstall entry lacks $value: $entry"
    done
    # EstimatedSize is in KB: the installed files' sizes added up, to a few KB.
    local size bytes
    size=$(sed -n 's/^"EstimatedSize"=dword:\([0-9a-f]*\)$/\1/p' <<<"$entry")
    bytes=$(cat "$unix_folder"/* | wc -c)
    if [ -z "$size" ] || (((0x$size - bytes / 1024) ** 2 > 16)); then
        fail "$name: EstimatedSize '$size' (hex KB) for $bytes bytes installed"
    fi

    wine "$driver" "$folder\\radix.exe" || fail "$name: the installed radix.exe did not start and close"
    wineserver -w

    wine "$folder\\uninstall.exe" /S || fail "$name: the uninstaller failed"
    # The uninstaller copies itself to the temporary folder and goes on there: wait for it.
    wineserver -w
    after=$(prefix_files)
    if [ "$before" != "$after" ]; then
        diff <(echo "$before") <(echo "$after") >&2 || true
        fail "$name: the uninstallation left the files above changed"
    fi
    for any_root in HKCU HKLM; do
        [ -z "$(uninstall_entry "$any_root")" ] || fail "$name: an uninstall entry is left in $any_root"
    done
    echo "45-windows-installer: $name: installed, ran, uninstalled without a trace" >&2
}

install_round "for all users (elevated)" HKLM 'C:\Program Files\Radix' \
    "$(windows_folder ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs"
install_round "for the current user" HKCU "$(windows_folder LOCALAPPDATA)\\Programs\\Radix" \
    "$(windows_folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs" /CurrentUser
