#!/usr/bin/env bash
# The arm64 build's libraries are Debian's arm64 packages, installed beside the amd64 ones:
# the architecture must be known to apt before the group is installed.
set -euo pipefail
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    dpkg --add-architecture arm64
fi
