# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
scripts/install-deps.sh build window test
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$RADIX_JOBS"
ctest --preset asan -j "$RADIX_JOBS"
