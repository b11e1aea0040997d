#!/usr/bin/env bash
# Installs what the tests need, builds every configuration and runs all tests.
# Each stage is a script in scripts/test.d, run in name order; a failing stage fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
for stage in scripts/test.d/*.sh; do
    echo "=== ${stage##*/}" >&2
    if ! bash "$stage"; then
        echo "=== ${stage##*/} failed" >&2
        exit 1
    fi
done
echo "=== all stages passed" >&2
