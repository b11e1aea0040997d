#!/usr/bin/env bash
# Makes (once) and configures a 32-bit wine prefix that behaves as a Russian Windows:
# ANSI code page 1251, wine's own fonts in place of the Windows ones ("MS Sans Serif", Tahoma),
# no crash dialog, windows without a window manager's frame wait.
# Usage: scripts/wine-prefix.sh PREFIX null|x11
#   null: wine's null graphics driver, GUI programs run headless with no X server;
#   x11:  the X server in $DISPLAY (for screenshots).
# Run every wine command afterwards with the same WINEPREFIX, WINEARCH=win32 and LANG=ru_RU.UTF-8.
set -euo pipefail
prefix=$1
driver=$2
case $driver in null | x11) ;; *) echo "wine-prefix.sh: driver must be null or x11" >&2; exit 2 ;; esac

# A prefix made without a Russian glibc locale gets no Cyrillic in DEFAULT_CHARSET fonts.
# The locale archive is the machine's: a normal user adds to it through sudo.
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi

export WINEPREFIX=$prefix WINEARCH=win32 LANG=ru_RU.UTF-8 WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and asking for them would open a dialog.
export WINEDLLOVERRIDES="mscoree=;mshtml="

if [ ! -f "$prefix/system.reg" ]; then
    mkdir -p "$prefix"
    wineboot -i
fi

# Debian's wine does not search its own font folder.
cp -u /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"

wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$driver" /f >/dev/null

# Services started before the change keep the old settings until the server restarts.
wineserver -k || true
wineserver -w
