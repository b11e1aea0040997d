#!/usr/bin/env python3
"""The converter's exact answers (--json) against Python's own arithmetic.

Usage: exact_oracle.py CONVERTER [ARGUMENT...]
CONVERTER and its arguments start the converter under test (for example "wine radix-convert.exe").
Every expected value comes from fractions.Fraction and plain integer arithmetic here: the digits by
long multiplication, the pre-period and period by remembering each remainder, and for fractions too
long for that, by the order of the target base found from Carmichael's function.
"""
import decimal
import json
import random
import subprocess
import sys
from fractions import Fraction
from math import gcd

ALPHABET = "0123456789ABCDEF"
TABLE_CELLS = 10000  # the 80-bit result's cells: the integer digits, the comma and the fraction


def digits_in(value, base):
    text = ""
    while value:
        value, digit = divmod(value, base)
        text = ALPHABET[digit] + text
    return text or "0"


def parse(number, base):
    integer, _, fraction = number.replace(".", ",").partition(",")
    value = Fraction(int(integer, base) if integer else 0)
    if fraction:
        value += Fraction(int(fraction, base), base ** len(fraction))
    return value


def lcm(a, b):
    return a // gcd(a, b) * b


def carmichael(factors):
    result = 1
    for p, e in factors.items():
        if p == 2:
            part = 1 if e == 1 else 2 if e == 2 else 2 ** (e - 2)
        else:
            part = p ** (e - 1) * (p - 1)
        result = lcm(result, part)
    return result


def order(t, modulus):
    """The multiplicative order of t modulo modulus, t coprime to it."""
    if modulus == 1:
        return 1
    result = carmichael(prime_factors_of_smooth(modulus))
    for r in small_prime_factors(result):
        while result % r == 0 and pow(t, result // r, modulus) == 1:
            result //= r
    return result


def prime_factors_of_smooth(n):
    factors = {}
    for p in (2, 3, 5, 7, 11, 13):
        while n % p == 0:
            factors[p] = factors.get(p, 0) + 1
            n //= p
    assert n == 1, "a denominator of a base from 2 to 16 has no larger prime"
    return factors


def small_prime_factors(n):
    # Carmichael's function of a 13-smooth number is 13-smooth itself (p - 1 for p <= 13).
    return [p for p in (2, 3, 5, 7, 11, 13) if n % p == 0]


def period_by_theory(q, t):
    preperiod = 0
    rest = q
    while gcd(rest, t) != 1:
        rest //= gcd(rest, t)
        preperiod += 1
    return preperiod, (0 if rest == 1 else order(t, rest))


def period_by_remainders(q, p, t):
    """Long multiplication, remembering where each remainder was first met."""
    seen = {}
    remainder = p
    step = 0
    while remainder and remainder not in seen:
        seen[remainder] = step
        remainder = remainder * t % q
        step += 1
    if remainder == 0:
        return step, 0
    return seen[remainder], step - seen[remainder]


def expected(number, source, target, precision):
    value = parse(number, source)
    integer = value.numerator // value.denominator
    fraction = value - integer
    text = digits_in(integer, target)
    if fraction == 0:
        return {"exact": text, "preperiod_length": 0, "period_length": 0}
    p, q = fraction.numerator, fraction.denominator
    if q < 10 ** 6:
        preperiod, period = period_by_remainders(q, p, target)
        assert (preperiod, period) == period_by_theory(q, target)
    else:
        preperiod, period = period_by_theory(q, target)
    limit = max(0, min(precision, TABLE_CELLS - len(text) - 1))
    needed = preperiod + period
    count = min(limit, needed) if needed <= limit else limit
    digits = digits_in(p * target ** count // q, target).rjust(count, "0") if count else ""
    if needed <= limit:
        body = digits[:preperiod] + ("(" + digits[preperiod:] + ")" if period else "")
    else:
        body = digits + "…"
    return {"exact": text + "," + body, "preperiod_length": preperiod if period else needed,
            "period_length": period}


def json_count(value):
    return value if value <= 2 ** 53 else str(value)


def cases():
    rows = [
        ("0,1", 10, 2, 10), ("0,1", 10, 3, 10), ("0,5", 10, 3, 10), ("0,1", 3, 10, 10),
        ("12,5", 10, 2, 10), ("3,14", 10, 10, 5), ("15,4", 7, 10, 10), ("0,1", 10, 2, 3),
        ("0,9999999999999999999", 10, 10, 19), ("0,9999999999999999999", 10, 2, 100),
        ("18446744073709551616", 10, 16, 0), ("FF,F", 16, 10, 4), ("0,0625", 10, 10, 2),
        ("0,1", 10, 2, 0), ("0,7", 10, 7, 20), ("0,1", 11, 13, 200), ("0,1", 13, 11, 200),
        ("0,A", 16, 3, 50), ("1,01", 2, 10, 1), ("0,1", 10, 16, 8), ("0,000", 10, 2, 5),
        ("10,", 2, 3, 4), ("0,1", 12, 9, 30), ("0,B", 15, 14, 40),
    ]
    generator = random.Random(15)
    # Eight numbers to each run of the converter: a run under wine or Node takes its time.
    for _ in range(40):
        source = generator.randint(2, 16)
        target = generator.randint(2, 16)
        precision = generator.randint(0, 60)
        for _ in range(8):
            integer = "".join(ALPHABET[generator.randrange(source)]
                              for _ in range(generator.randint(0, 25)))
            fraction = "".join(ALPHABET[generator.randrange(source)]
                               for _ in range(generator.randint(0, 12)))
            rows.append((integer + ("," + fraction if fraction else ""), source, target,
                         precision))
    # A thousand digits: the period length only from theory, checked against the remainders' way
    # for the thousand-digit integer part's sake too.
    thousand = "".join(str(generator.randrange(10)) for _ in range(999)) + "7"
    rows.append(("0," + thousand, 10, 3, 30))
    rows.append(("0," + thousand, 10, 7, 30))
    rows.append((thousand + ",3", 10, 2, 30))
    return rows


def run(converter, rows):
    failures = 0
    groups = {}
    for row in rows:
        groups.setdefault(row[1:], []).append(row[0])
    for (source, target, precision), numbers in groups.items():
        output = subprocess.run(
            converter + ["--json", "--exact", "--from", str(source), "--to", str(target), "--precision",
                         str(precision)],
            input="\n".join(numbers) + "\n", capture_output=True, text=True, check=False).stdout
        answers = [json.loads(line) for line in output.splitlines()]
        if len(answers) != len(numbers):
            print(f"from {source} to {target}: {len(answers)} answers for {len(numbers)} numbers")
            failures += 1
            continue
        for number, answer in zip(numbers, answers):
            want = expected(number, source, target, precision)
            want = {k: json_count(v) if k != "exact" else v for k, v in want.items()}
            got = {k: answer.get(k) for k in want}
            if got != want:
                failures += 1
                print(f"{number[:40]} from {source} to {target} precision {precision}:\n"
                      f"  expected {str(want)[:300]}\n  got      {str(got)[:300]}")
    return failures, len(rows)


def million_digit_row(converter):
    """A fraction of a million digits N / 10^k, N prime to 10, into base 2: the denominator
    2^k 5^k gives a pre-period of k, and 2 is a primitive root modulo every power of 5, so the
    period is 4 * 5^(k-1), whose decimal text decimal writes out quickly."""
    k = 1000000
    generator = random.Random(1000000)
    number = "0," + "".join(str(generator.randrange(10)) for _ in range(k - 1)) + "3"
    output = subprocess.run(converter + ["--json", "--to", "2", "--precision", "20"],
                            input=number + "\n", capture_output=True, text=True,
                            check=False).stdout
    answer = json.loads(output)
    context = decimal.Context(prec=decimal.MAX_PREC, Emax=decimal.MAX_EMAX)
    period = format(context.multiply(4, context.power(decimal.Decimal(5), k - 1)), "f")
    head = Fraction(int(number[2:32]), 10 ** 30)
    digits = digits_in(int(head * 2 ** 20), 2).rjust(20, "0")
    want = {"exact": "0," + digits + "…", "preperiod_length": k, "period_length": period}
    got = {key: answer.get(key) for key in want}
    if got != want:
        print("the million-digit fraction: expected exact " + want["exact"] + ", got " +
              str(got["exact"]) + "; period lengths of " + str(len(period)) + " and " +
              str(len(str(got["period_length"]))) + " digits")
        return 1
    return 0


def main():
    converter = sys.argv[1:]
    if not converter:
        print(__doc__)
        return 2
    failures, count = run(converter, cases())
    failures += million_digit_row(converter)
    print(f"{count + 1} numbers, {failures} wrong")
    return 1 if failures or count == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
