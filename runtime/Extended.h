#pragma once

// The inline arithmetic below is built from the library's own helpers.
#define RADIX_RUNTIME_EXTENDED_H_INCLUDING
#include "runtime/detail/ExtendedFormat.h"
#include "runtime/detail/ExtendedRounding.h"
#include "runtime/detail/WideUnsigned.h"
#undef RADIX_RUNTIME_EXTENDED_H_INCLUDING

#include <cstdint>

namespace radix::runtime {

// The 80-bit extended format in software: sign, 15-bit biased exponent (bias 16383) and a 64-bit
// significand whose top bit is the explicit integer bit. Every operation rounds once, to nearest
// with ties to even, on the full 64-bit significand, with gradual underflow. Division by zero,
// overflow and invalid operations throw EZeroDivide, EOverflow and EInvalidOp; underflow,
// denormal operands and inexact results pass silently. No operation uses the FPU or long double,
// so the results are the same with every compiler, flag and processor.
class Extended {
public:
    constexpr Extended() = default; // +0
    // Implicit, so that an operation can return what the rounding routine packed.
    constexpr Extended(detail::Encoding bits) : bits_(bits) {}

    static constexpr Extended FromBits(bool negative, std::uint16_t biasedExponent,
                                       std::uint64_t significand) {
        return detail::Encode(negative, biasedExponent, significand);
    }
    static Extended FromInt64(std::int64_t value); // exact

    bool Negative() const { return (bits_.SignExponent & 0x8000u) != 0; }
    std::uint16_t BiasedExponent() const { return bits_.SignExponent & 0x7FFFu; }
    std::uint64_t Significand() const { return bits_.Significand; }

    bool IsZero() const { return BiasedExponent() == 0 && bits_.Significand == 0; } // +0 and -0
    std::int64_t Trunc() const; // toward zero; EInvalidOp when out of the signed 64-bit range
    Extended Frac() const;      // the value minus its truncation, exact, with the value's sign

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);

    // Bitwise identity of the 80-bit encodings (so +0 and -0 differ).
    friend constexpr bool SameBits(Extended a, Extended b) {
        return a.bits_.SignExponent == b.bits_.SignExponent &&
               a.bits_.Significand == b.bits_.Significand;
    }

private:
    detail::Encoding bits_;
};

// The common case of the digit loop, inline: multiplication of normal numbers, truncation and the
// fractional part, which a conversion runs once per digit. Every other operand goes to the general
// routines in Extended.cpp.
namespace detail {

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

// The general routines, for operands that are not all normal numbers.
Extended MultiplyOther(Extended a, Extended b);
std::int64_t TruncOther(Extended value);
Extended FracOther(Extended value);

} // namespace detail

inline Extended operator*(Extended a, Extended b) {
    using namespace detail;
    if (IsNormal(a) && IsNormal(b)) {
        return MultiplyFinite(a.Negative() != b.Negative(),
                              a.BiasedExponent() + b.BiasedExponent() - 2 * ExponentBias,
                              a.Significand(), b.Significand());
    }
    return MultiplyOther(a, b);
}

inline std::int64_t Extended::Trunc() const {
    using namespace detail;
    if (IsNormal(*this)) {
        return TruncFinite(Negative(), BiasedExponent() - ExponentBias, Significand());
    }
    return TruncOther(*this);
}

inline Extended Extended::Frac() const {
    using namespace detail;
    if (IsNormal(*this)) {
        return FracNormal(*this, BiasedExponent() - ExponentBias);
    }
    return FracOther(*this);
}

} // namespace radix::runtime
