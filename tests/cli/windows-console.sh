#!/usr/bin/env bash
# radix-convert.exe on a console under wine: a pseudo-terminal (script) that wine's console host
# serves, so the program finds a console on its standard streams. The Russian texts must reach
# it legibly (written as UTF-16 with WriteConsoleW; the pseudo-terminal shows them as UTF-8), and
# lines typed on it must be read as typed (ReadConsoleW), a full-width digit refused.
# Usage: tests/cli/windows-console.sh RADIX_CONVERT_EXE  (WINEPREFIX and the rest exported)
# What this cannot show: the glyphs that a real Windows console draws; wine's console host hands
# the UTF-16 text to the pseudo-terminal as UTF-8, whatever the console's code page.
set -euo pipefail
converter=$1

# The screen's text after "wine ARGUMENTS": the console host's cursor and erase sequences and its
# CRs removed.
on_console() {
    local seconds=$1
    shift
    timeout "$seconds" script -q -c "stty cols 200; wine $*" /dev/null |
        sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' | tr -d '\r' || true
}

expect_line() {
    local what=$1 screen=$2 line=$3
    if ! grep -qxF -- "$line" <<<"$screen"; then
        printf 'radix-convert.exe on a console, %s: no line "%s" in:\n%s\n' "$what" "$line" \
            "$screen" >&2
        exit 1
    fi
}

shown=$(on_console 30 "$converter" --from десять 1 </dev/null)
expect_line "a Cyrillic base" "$shown" "radix-convert: 'десять' is not a valid integer value."
# A Russian console's own code page, 866, changes nothing: the texts do not pass through it.
shown=$(on_console 30 cmd /c "'chcp 866 >nul & Z:$(realpath "$converter") --to 17 1'" </dev/null)
expect_line "code page 866" "$shown" \
    "radix-convert: Вы ввели некорректную систему счисления переведённого числа!"

# Typed lines: the program waits for more until the timeout ends it.
typed=$({
    sleep 3
    printf '１\r'
    sleep 1
    printf '5\r'
    sleep 3
} | on_console 15 "$converter" --to 2)
expect_line "a full-width digit typed" "$typed" "radix-convert: Вы ввели некорректное число!"
expect_line "5 typed" "$typed" "101"
echo "radix-convert.exe on a console: Russian texts legible, typed lines read as typed"
