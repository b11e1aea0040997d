#!/usr/bin/env bash
# Every C++ source is formatted as .clang-format says.
set -euo pipefail
scripts/install-deps.sh format
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
