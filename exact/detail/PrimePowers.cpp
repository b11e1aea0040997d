#include "exact/detail/PrimePowers.h"

#include "exact/detail/BigDigits.h"

#include <algorithm>
#include <map>

namespace radix::exact::detail {

namespace {

// How often prime divides value, counting no further than limit.
std::uint64_t Valuation(BigInt value, std::uint32_t prime, std::uint64_t limit) {
    // Whole 32-bit powers of the prime first: one division removes many factors.
    std::uint64_t power = prime;
    std::uint64_t powerExponent = 1;
    while (power * prime <= UINT32_MAX) {
        power *= prime;
        ++powerExponent;
    }
    std::uint64_t count = 0;
    BigInt quotient;
    BigInt remainder;
    for (const auto& [divisor, step] :
         {std::pair{power, powerExponent}, std::pair{std::uint64_t{prime}, std::uint64_t{1}}}) {
        while (count + step <= limit) {
            divide_qr(value, BigInt(divisor), quotient, remainder);
            if (remainder != 0) {
                break;
            }
            value.swap(quotient);
            count += step;
        }
    }
    return count;
}

std::uint64_t PowerOf(std::uint64_t base, std::uint64_t exponent) {
    std::uint64_t result = 1;
    for (std::uint64_t i = 0; i < exponent; ++i) {
        result *= base;
    }
    return result;
}

std::uint64_t SmallValuation(std::uint64_t value, std::uint32_t prime) {
    std::uint64_t count = 0;
    while (value % prime == 0) {
        value /= prime;
        ++count;
    }
    return count;
}

std::vector<PrimePower> Factorize(std::uint64_t value) {
    std::vector<PrimePower> factors;
    for (std::uint32_t prime = 2; value > 1; ++prime) {
        const std::uint64_t exponent = SmallValuation(value, prime);
        if (exponent != 0) {
            factors.push_back({prime, exponent});
            value /= PowerOf(prime, exponent);
        }
    }
    return factors;
}

} // namespace

Exponents BaseExponents(unsigned base) {
    Exponents exponents{};
    for (std::size_t i = 0; i < BasePrimes.size(); ++i) {
        exponents[i] = SmallValuation(base, BasePrimes[i]);
    }
    return exponents;
}

Exponents ReducedDenominator(std::string_view fractionDigits, unsigned base) {
    const Exponents baseExponents = BaseExponents(base);
    Exponents denominator{};
    const std::uint64_t k = fractionDigits.size();
    for (std::size_t i = 0; i < BasePrimes.size(); ++i) {
        if (baseExponents[i] == 0) {
            continue;
        }
        const std::uint64_t full = k * baseExponents[i];
        // N = high * base^m + (its last m digits), and base^m holds the prime m * e times: while
        // the last m digits hold it fewer times, so does N.
        std::uint64_t taken = 0;
        for (std::uint64_t m = 32;; m *= 2) {
            const std::uint64_t tail = std::min(m, k);
            const std::uint64_t bound = tail * baseExponents[i];
            taken = Valuation(ReadDigits(fractionDigits.substr(k - tail), base), BasePrimes[i],
                              std::min(bound, full));
            if (taken < bound || tail == k) {
                break;
            }
        }
        denominator[i] = full - std::min(taken, full);
    }
    return denominator;
}

std::vector<PrimePower> OrderModuloPrimePower(unsigned target, std::uint32_t prime,
                                              std::uint64_t exponent) {
    // The order modulo the prime itself (modulo 4 for 2), then each further power of the prime
    // beyond the ones that target^order - 1 already holds multiplies it by the prime.
    const std::uint64_t modulus = prime == 2 ? 4 : prime;
    if (prime == 2 && exponent == 1) {
        return {};
    }
    std::uint64_t order = 1;
    std::uint64_t power = target % modulus;
    while (power != 1) {
        power = power * target % modulus;
        ++order;
    }
    const std::uint64_t held = SmallValuation(PowerOf(target, order) - 1, prime);
    std::vector<PrimePower> factors = Factorize(order);
    if (exponent > held) {
        // order * prime^(exponent - held); order itself may hold the prime (2 modulo 4).
        const auto own = std::find_if(factors.begin(), factors.end(),
                                      [prime](const PrimePower& f) { return f.Prime == prime; });
        if (own != factors.end()) {
            own->Exponent += exponent - held;
        } else {
            factors.push_back({prime, exponent - held});
        }
    }
    return LeastCommonMultiple({factors});
}

std::vector<PrimePower> LeastCommonMultiple(const std::vector<std::vector<PrimePower>>& numbers) {
    std::map<std::uint32_t, std::uint64_t> largest;
    for (const auto& number : numbers) {
        for (const PrimePower& factor : number) {
            std::uint64_t& exponent = largest[factor.Prime];
            exponent = std::max(exponent, factor.Exponent);
        }
    }
    std::vector<PrimePower> result;
    for (const auto& [prime, exponent] : largest) {
        if (exponent != 0) {
            result.push_back({prime, exponent});
        }
    }
    return result;
}

} // namespace radix::exact::detail
