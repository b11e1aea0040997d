#!/usr/bin/env bash
# The figures of the browser build (bench/web-figures.js): sizes, first paint, the longest
# conversion in the page, under Node and natively. Needs the web build and its test drivers
# (scripts/test.d/60-web.sh makes both) and the native converter of build/web-cli.
set -euo pipefail
cd "$(dirname "$0")/.."
web=build/web
# The page linked once more without the box wait, to show what Asyncify costs.
bare=$web/bench-without-asyncify
mkdir -p "$bare"
cp "$web"/site/*.html "$web"/site/*.css "$web"/site/*.svg "$web"/site/*.webmanifest "$web"/site/*.js "$bare"/
link=$(ninja -C "$web" -t commands site/radix.js | tail -1)
link=${link//-sASYNCIFY=1/-sASYNCIFY=0}
link=${link//-o site\/radix.js/-o bench-without-asyncify\/radix.js}
(cd "$web" && eval "$link")
NODE_PATH=$web/npm/node_modules node bench/web-figures.js "$web/site" "$bare" \
    "$web/cli/radix-convert.js" build/web-cli/cli/radix-convert
