#!/bin/sh
# Writes the names of the functions defined in the given libraries, one a line, as the page's
# link takes them for ASYNCIFY_REMOVE.
# Usage: never-pausing-functions.sh NM OUTPUT LIBRARY...
set -eu
nm=$1
output=$2
shift 2
"$nm" -C --defined-only "$@" >"$output.symbols"
# Functions only: a C++ function's name carries its parameter list, data's does not.
sed -n 's/^[0-9a-f]* [TtWw] \(.*(.*\)$/\1/p' "$output.symbols" | sort -u >"$output.new"
rm "$output.symbols"
# An empty list means the lister could not read the libraries.
if [ ! -s "$output.new" ]; then
    echo "never-pausing-functions.sh: $nm listed no function of $*" >&2
    rm "$output.new"
    exit 1
fi
mv "$output.new" "$output"
