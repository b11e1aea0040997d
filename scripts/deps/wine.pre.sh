#!/usr/bin/env bash
# wine32 is an i386 package: the architecture must be known to apt before the group is installed.
set -euo pipefail
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
fi
