#!/usr/bin/env bash
# The number of parallel jobs of every build and test script: RADIX_JOBS when set, otherwise one
# per processor. Sourced from the project's folder by each script and stage, so that one run
# alone has it too.
# Usage: . scripts/jobs.sh
export RADIX_JOBS=${RADIX_JOBS:-$(nproc)}
