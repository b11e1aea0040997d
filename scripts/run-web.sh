#!/usr/bin/env bash
# Builds the page and serves build/web/site on the loopback; prints the address to open.
# Usage: scripts/run-web.sh [PORT]   (default 8080)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh >/dev/null
exec node scripts/site-server.js build/web/site "${1:-8080}"
