#!/usr/bin/env bash
# The browser build: the engine and runtime tests built with emscripten and run under Node, the
# page's scenarios in headless Chromium and Firefox ESR, the CLI tests against the Node converter,
# and its answers against the native converter's.
set -euo pipefail
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
scripts/install-deps.sh build test web web-test
command -v npm >/dev/null || scripts/install-deps.sh npm
# The browser drivers from npm; playwright-core 1.66 needs Node 20. Debian's own Node is 18, whose
# last is 1.61: 1.49 evaluated a waited-for condition from text each time it looked again, which
# the page's policy refuses.
playwright="playwright-core@1.66.1"
[ "$(node -p 'process.versions.node.split(".")[0]')" -ge 20 ] || playwright="playwright-core@1.61.1"
drivers=$PWD/build/web/npm
mkdir -p "$drivers"
# Its cache in the build folder; the user's own npm settings (a proxy, a registry) still hold.
if ! npm_config_cache=$PWD/build/npm-cache npm install --prefix "$drivers" --no-audit --no-fund \
    --loglevel=error "$playwright" puppeteer-core@24; then
    echo "60-web: npm could not install $playwright and puppeteer-core@24 (npm's reason above)" >&2
    exit 1
fi
cmake --preset web -DRADIX_BROWSER_DRIVERS="$drivers/node_modules" >/dev/null
cmake --build --preset web -j "$RADIX_JOBS"
# The browsers' profiles and caches in the build folder.
(
    # shellcheck source=scripts/private-home.sh
    . scripts/private-home.sh web
    ctest --preset web -j "$RADIX_JOBS"
)
ls build/web/page-desktop.png build/web/page-phone.png build/web/page-firefox.png \
   build/web/page-chromium-converted.png build/web/page-firefox-converted.png \
   build/web/page-phone-{320,360,412,landscape}.png build/web/page-zoom-200.png \
   build/web/page-firefox-phone-360.png build/web/page-firefox-zoom-200.png \
   build/web/page-working-chromium.png build/web/page-working-firefox.png

# The CLI tests are a native program that starts the converter under test.
cmake -S . -B build/web-cli -G Ninja -DCMAKE_BUILD_TYPE=Release -DRADIX_BUILD_WINDOW=OFF \
    -DRADIX_CONVERTER_UNDER_TEST="$PWD/build/web/cli/radix-convert.js" >/dev/null
cmake --build build/web-cli -j "$RADIX_JOBS" --target cli_tests radix-convert
ctest --test-dir build/web-cli -R '^node\.' --no-tests=error --output-on-failure -j "$RADIX_JOBS"
tests/cli/same-answers.sh build/web-cli/cli/radix-convert build/web/cli/radix-convert.js
