#pragma once

// The exact conversion's own header: its sources and its white-box tests include it.
#if !defined(RADIX_EXACT_INTERNALS)
#error "exact/detail/ is private to the exact conversion; include exact/Working.h"
#endif

#include "exact/ExactConversion.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace radix::exact::detail {

// Every prime factor of a base from 2 to 16.
inline constexpr std::array<std::uint32_t, 6> BasePrimes = {2, 3, 5, 7, 11, 13};

// The exponent of each of BasePrimes in a number, in the same order.
using Exponents = std::array<std::uint64_t, BasePrimes.size()>;

// The exponents of a base from 2 to 16.
Exponents BaseExponents(unsigned base);

// The exponents of the reduced denominator of N / base^k, N given by its k digits (the last one
// not zero): base^k with N's own powers of the shared primes taken out. Only as many of the last
// digits are read as the powers need, so a long fraction costs little here.
Exponents ReducedDenominator(std::string_view fractionDigits, unsigned base);

// The multiplicative order of target modulo prime^exponent (target coprime to prime, exponent at
// least 1), as prime powers.
std::vector<PrimePower> OrderModuloPrimePower(unsigned target, std::uint32_t prime,
                                              std::uint64_t exponent);

// The least common multiple of numbers given as prime powers, as prime powers (sorted by prime,
// no zero exponents).
std::vector<PrimePower> LeastCommonMultiple(const std::vector<std::vector<PrimePower>>& numbers);

} // namespace radix::exact::detail
