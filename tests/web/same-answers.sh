#!/usr/bin/env bash
# The Node converter against the native one, whose arithmetic the x87 comparison tests check:
# the same results, messages and exit status for numbers drawn in every pair of bases, for
# refusals, and for the longest result.
# Usage: tests/web/same-answers.sh NATIVE_RADIX_CONVERT NODE_RADIX_CONVERT_JS
set -euo pipefail
native=$1
node_converter=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Numbers in the source base: up to 18 integer digits, and a fraction of up to 20 digits after
# ',' or '.' on most of them; a few with a digit outside the base.
numbers_in_base() {
    awk -v base="$1" -v seed="$2" 'BEGIN {
        srand(seed); digits = "0123456789ABCDEFabcdef";
        for (n = 0; n < 40; n++) {
            text = ""; len = 1 + int(rand() * 18);
            for (i = 0; i < len; i++) text = text substr(digits, 1 + int(rand() * base), 1);
            if (rand() < 0.8) {
                text = text (rand() < 0.5 ? "," : ".");
                len = int(rand() * 20);
                for (i = 0; i < len; i++) text = text substr(digits, 1 + int(rand() * base), 1);
            }
            if (n % 13 == 12) text = text substr(digits, 1 + base, 1);
            print text;
        }
    }'
}

compare() {
    local name=$1
    shift
    local input=$work/input
    cat >"$input"
    local native_status=0 node_status=0
    "$native" "$@" <"$input" >"$work/native.out" 2>"$work/native.err" || native_status=$?
    node "$node_converter" "$@" <"$input" >"$work/node.out" 2>"$work/node.err" || node_status=$?
    if ! cmp -s "$work/native.out" "$work/node.out" || ! cmp -s "$work/native.err" "$work/node.err" ||
        [ "$native_status" != "$node_status" ]; then
        echo "same-answers: $name: the Node converter differs from the native one ($*)" >&2
        diff "$work/native.out" "$work/node.out" | head -5 >&2 || true
        diff "$work/native.err" "$work/node.err" | head -5 >&2 || true
        echo "exit status native $native_status, Node $node_status" >&2
        return 1
    fi
    compared=$((compared + $(wc -l <"$work/native.out")))
}

compared=0
for from in 2 3 7 8 10 12 16; do
    for to in 2 3 5 10 11 16; do
        compare "base $from to $to" --from "$from" --to "$to" --precision 30 \
            < <(numbers_in_base "$from" "$((from * 100 + to))")
    done
done
compare "edge numbers" --to 2 --precision 5 \
    < <(printf '%s\n' "" "-1" "9223372036854775807" "9223372036854775808" "1,2,3" "0,5" ",5" "5,")
compare "source base zero" --from 0 <<<1
compare "a base that is no integer" --from abc <<<1
compare "a wrong precision" --precision -1 <<<1
compare "the longest result" --from 10 --to 3 --precision 9936 <<<0,1
if [ "$compared" -lt 1500 ]; then
    echo "same-answers: only $compared results compared" >&2
    exit 1
fi
echo "same-answers: $compared results alike"
