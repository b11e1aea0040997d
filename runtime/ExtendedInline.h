#pragma once

// The inline half of Extended, included by Extended.h only: the rounding step and the common case
// of the digit loop (multiplication of normal numbers, truncation, fractional part), which a
// conversion runs once per digit. Every other case goes to the general routines in Extended.cpp.

#include "WideUnsigned.h"

#include <bit>
#include <cstdint>

namespace extended_detail {

constexpr std::int32_t ExponentBias = 16383;
constexpr std::uint16_t MaxBiasedExponent = 0x7FFF;
constexpr std::uint64_t IntegerBit = 0x8000000000000000u;
constexpr std::uint64_t FractionBits = 0x7FFFFFFFFFFFFFFFu;

[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseInvalid();

// Moves high:low right onto the denormal grid, for a value whose biased exponent is below 1.
void Denormalise(std::uint64_t& high, std::uint64_t& low, std::int32_t biased);

// The one rounding step of every operation. The value is (high + low / 2^64) * 2^(exponent - 63)
// with the top bit of high set; any nonzero bit below low must already be folded into low's
// lowest bit. Rounds once to nearest with ties to even on the 64-bit significand, denormalising
// first when the value lies below the normal range (gradual underflow); throws EOverflow when the
// rounded value lies beyond the largest finite number.
inline Extended RoundAndPack(bool negative, std::int32_t exponent, std::uint64_t high,
                             std::uint64_t low) {
    std::int32_t biased = exponent + ExponentBias;
    if (biased < 1) {
        Denormalise(high, low, biased);
        biased = 0;
    }
    const bool roundUp = (low > IntegerBit) || (low == IntegerBit && (high & 1u) != 0);
    if (roundUp) {
        ++high;
        if (high == 0) {
            high = IntegerBit;
            ++biased;
        } else if (biased == 0 && high == IntegerBit) {
            biased = 1; // a denormal rounded up to the smallest normal number
        }
    }
    if (biased >= MaxBiasedExponent) {
        RaiseOverflow();
    }
    return Extended::FromBits(negative, static_cast<std::uint16_t>(biased), high);
}

// An exact value: significand * 2^(exponent - 63), the significand not necessarily normalised.
inline Extended PackExact(bool negative, std::int32_t exponent, std::uint64_t significand) {
    if (significand == 0) {
        return Extended::FromBits(negative, 0, 0);
    }
    const int shift = std::countl_zero(significand);
    return RoundAndPack(negative, exponent - shift, significand << shift, 0);
}

// A normal number (not zero, denormal, infinity, NaN or refused encoding): the common case, which
// needs no unpacking.
inline bool IsNormal(Extended x) {
    return static_cast<std::uint16_t>(x.BiasedExponent() - 1u) < MaxBiasedExponent - 1u &&
           (x.Significand() & IntegerBit) != 0;
}

// The product of two finite nonzero values with normalised significands a and b whose unbiased
// exponents add up to exponentSum.
inline Extended MultiplyFinite(bool negative, std::int32_t exponentSum, std::uint64_t a,
                               std::uint64_t b) {
    std::uint64_t low;
    std::uint64_t high = wide::MultiplyFull(a, b, low);
    std::int32_t exponent = exponentSum + 1;
    if ((high & IntegerBit) == 0) {
        high = (high << 1) | (low >> 63);
        low <<= 1;
        --exponent;
    }
    return RoundAndPack(negative, exponent, high, low);
}

// Truncation of a finite value: out of the signed 64-bit range is an invalid operation.
inline std::int64_t TruncFinite(bool negative, std::int32_t exponent, std::uint64_t significand) {
    if (exponent < 0) {
        return 0;
    }
    if (exponent > 63) {
        RaiseInvalid();
    }
    const std::uint64_t magnitude = significand >> (63 - exponent);
    if (negative) {
        if (magnitude > IntegerBit) {
            RaiseInvalid();
        }
        return static_cast<std::int64_t>(0u - magnitude);
    }
    if (magnitude >= IntegerBit) {
        RaiseInvalid();
    }
    return static_cast<std::int64_t>(magnitude);
}

// The fractional part of a normal number x with the given unbiased exponent. An integral value
// gives +0, as x - x does when rounding toward zero.
inline Extended FracNormal(Extended x, std::int32_t exponent) {
    if (exponent < 0) {
        return x;
    }
    if (exponent >= 63) {
        return Extended();
    }
    const std::uint64_t fraction = x.Significand() & (FractionBits >> exponent);
    if (fraction == 0) {
        return Extended();
    }
    return PackExact(x.Negative(), exponent, fraction);
}

// The general routines for every operand that is not a normal number.
Extended MultiplyOther(Extended a, Extended b);
std::int64_t TruncOther(Extended x);
Extended FracOther(Extended x);

} // namespace extended_detail

inline Extended operator*(Extended a, Extended b) {
    using namespace extended_detail;
    if (IsNormal(a) && IsNormal(b)) {
        return MultiplyFinite(a.Negative() != b.Negative(),
                              a.BiasedExponent() + b.BiasedExponent() - 2 * ExponentBias,
                              a.Significand(), b.Significand());
    }
    return MultiplyOther(a, b);
}

inline std::int64_t Extended::Trunc() const {
    using namespace extended_detail;
    if (IsNormal(*this)) {
        return TruncFinite(Negative(), BiasedExponent() - ExponentBias, significand_);
    }
    return TruncOther(*this);
}

inline Extended Extended::Frac() const {
    using namespace extended_detail;
    if (IsNormal(*this)) {
        return FracNormal(*this, BiasedExponent() - ExponentBias);
    }
    return FracOther(*this);
}
