#!/usr/bin/env bash
# Another build of radix-convert (the Node converter, the arm64 one under qemu) against the
# amd64 one, whose arithmetic the x87 comparison tests check: the same results, messages and
# exit status for numbers drawn in every pair of bases, for refusals, and for the longest result.
# Usage: tests/cli/same-answers.sh REFERENCE_RADIX_CONVERT OTHER_RADIX_CONVERT
# (each a program that runs as it is: radix-convert.js by its first line, a program of another
# processor through its launcher)
set -euo pipefail
reference=$1
other=$2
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
    local reference_status=0 other_status=0
    "$reference" "$@" <"$input" >"$work/reference.out" 2>"$work/reference.err" ||
        reference_status=$?
    "$other" "$@" <"$input" >"$work/other.out" 2>"$work/other.err" || other_status=$?
    if ! cmp -s "$work/reference.out" "$work/other.out" ||
        ! cmp -s "$work/reference.err" "$work/other.err" ||
        [ "$reference_status" != "$other_status" ]; then
        echo "same-answers: $name: $other differs from $reference ($*)" >&2
        diff "$work/reference.out" "$work/other.out" | head -5 >&2 || true
        diff "$work/reference.err" "$work/other.err" | head -5 >&2 || true
        echo "exit status $reference_status and $other_status" >&2
        return 1
    fi
    compared=$((compared + $(wc -l <"$work/reference.out")))
}

compared=0
for from in $(seq 2 16); do
    for to in $(seq 2 16); do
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
# 225 pairs of bases, 37 numbers of each in its base.
if [ "$compared" -lt 8000 ]; then
    echo "same-answers: only $compared results compared" >&2
    exit 1
fi
echo "same-answers: $compared results alike"
