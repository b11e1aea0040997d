# The default build and all its tests.
set -euo pipefail
scripts/install-deps.sh build window test
cmake --preset default >/dev/null
cmake --build --preset default -j "$RADIX_JOBS"
ctest --preset default -j "$RADIX_JOBS"
