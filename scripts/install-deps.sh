#!/usr/bin/env bash
# Installs the Debian packages that the named parts of the build need, and only those missing.
# Usage: scripts/install-deps.sh GROUP...
# Each group is a package list in scripts/deps/GROUP.txt (one name a line, # starts a comment);
# an optional scripts/deps/GROUP.pre.sh runs first (as root) to prepare apt for that group, when
# anything is missing: with everything installed, nothing runs as root.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

wanted=()
preparations=()
for group in "$@"; do
    list="$here/deps/$group.txt"
    if [ ! -f "$list" ]; then
        echo "install-deps.sh: unknown group '$group'" >&2
        exit 2
    fi
    [ -f "$here/deps/$group.pre.sh" ] && preparations+=("$here/deps/$group.pre.sh")
    while read -r pkg; do
        [ -n "$pkg" ] && wanted+=("$pkg")
    done < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$list")
done

missing=()
for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$pkg")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps.sh: installing ${missing[*]}" >&2
for preparation in "${preparations[@]}"; do
    "${sudo[@]}" bash "$preparation"
done
# Another apt (unattended upgrades on a fresh machine) may hold the lock: wait for it.
wait_for_lock=(-o DPkg::Lock::Timeout=900)
"${sudo[@]}" apt-get "${wait_for_lock[@]}" update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait_for_lock[@]}" install -y -qq \
    --no-install-recommends "${missing[@]}"
