#pragma once

// The inline arithmetic below is built from the library's own helpers.
#define RADIX_RUNTIME_EXTENDED_H_INCLUDING
#include "runtime/detail/ExtendedFormat.h"
#include "runtime/detail/ExtendedRounding.h"
#include "runtime/detail/WideUnsigned.h"
#undef RADIX_RUNTIME_EXTENDED_H_INCLUDING

#include <bit>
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
    // Neither zero, denormal, infinity, NaN nor an encoding the floating-point unit refuses.
    bool IsNormal() const;
    // A normal number is Significand() * 2^(Exponent() - 63).
    std::int32_t Exponent() const { return BiasedExponent() - detail::ExponentBias; }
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

inline bool Extended::IsNormal() const {
    using namespace detail;
    return static_cast<std::uint16_t>(BiasedExponent() - 1u) < MaxBiasedExponent - 1u &&
           (Significand() & IntegerBit) != 0;
}

// The common case of the digit loops, inline: addition and multiplication of normal numbers,
// truncation and the fractional part, which a conversion runs once per digit. Every other operand
// goes to the general routines in Extended.cpp.
namespace detail {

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

// A finite nonzero value with a normalised significand: significand * 2^(exponent - 63).
struct FiniteValue {
    bool Negative;
    std::int32_t Exponent;
    std::uint64_t Significand;
};

// The parts of a normal number, with its sign turned when negate is set.
inline FiniteValue NormalParts(Extended x, bool negate) {
    return {x.Negative() != negate, x.BiasedExponent() - ExponentBias, x.Significand()};
}

// a + b for finite nonzero operands (b already carries the sign it takes in the sum).
inline Extended AddFinite(FiniteValue a, FiniteValue b) {
    if (a.Exponent < b.Exponent || (a.Exponent == b.Exponent && a.Significand < b.Significand)) {
        const FiniteValue larger = b;
        b = a;
        a = larger;
    }
    std::uint64_t high = a.Significand, low = 0;
    std::uint64_t otherHigh = b.Significand, otherLow = 0;
    ShiftRightSticky(otherHigh, otherLow, a.Exponent - b.Exponent);
    std::int32_t exponent = a.Exponent;
    if (a.Negative == b.Negative) {
        low += otherLow;
        const std::uint64_t sumHigh = high + otherHigh;
        const std::uint64_t withCarry = sumHigh + (low < otherLow ? 1u : 0u);
        const bool carry = sumHigh < high || withCarry < sumHigh;
        high = withCarry;
        if (carry) {
            ShiftRightSticky(high, low, 1);
            high |= IntegerBit;
            ++exponent;
        }
        return RoundAndPack(a.Negative, exponent, high, low);
    }
    const std::uint64_t borrow = low < otherLow ? 1u : 0u;
    low -= otherLow;
    high -= otherHigh + borrow;
    if (high == 0 && low == 0) {
        return Encode(false, 0, 0); // exact cancellation gives +0 when rounding to nearest
    }
    if (high == 0) {
        high = low;
        low = 0;
        exponent -= 64;
    }
    const int shift = std::countl_zero(high);
    if (shift != 0) {
        high = (high << shift) | (low >> (64 - shift));
        low <<= shift;
        exponent -= shift;
    }
    return RoundAndPack(a.Negative, exponent, high, low);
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
Extended AddOther(Extended a, Extended b);
Extended SubtractOther(Extended a, Extended b);
Extended MultiplyOther(Extended a, Extended b);
std::int64_t TruncOther(Extended value);
Extended FracOther(Extended value);

} // namespace detail

inline Extended operator+(Extended a, Extended b) {
    using namespace detail;
    if (a.IsNormal() && b.IsNormal()) {
        return AddFinite(NormalParts(a, false), NormalParts(b, false));
    }
    return AddOther(a, b);
}

inline Extended operator-(Extended a, Extended b) {
    using namespace detail;
    if (a.IsNormal() && b.IsNormal()) {
        return AddFinite(NormalParts(a, false), NormalParts(b, true));
    }
    return SubtractOther(a, b);
}

inline Extended operator*(Extended a, Extended b) {
    using namespace detail;
    if (a.IsNormal() && b.IsNormal()) {
        const bool negative = a.Negative() != b.Negative();
        const std::int32_t exponentSum = a.BiasedExponent() + b.BiasedExponent() - 2 * ExponentBias;
        // By a power of two (a base of 2, 4, 8 or 16 in the digit loop) the product is exact: the
        // significand stays, the exponents add, as long as the result is a normal number.
        const std::int32_t biased = exponentSum + ExponentBias;
        if (b.Significand() == IntegerBit && biased >= 1 && biased < MaxBiasedExponent) {
            return Extended::FromBits(negative, static_cast<std::uint16_t>(biased),
                                      a.Significand());
        }
        return MultiplyFinite(negative, exponentSum, a.Significand(), b.Significand());
    }
    return MultiplyOther(a, b);
}

inline std::int64_t Extended::Trunc() const {
    using namespace detail;
    if (IsNormal()) {
        return TruncFinite(Negative(), BiasedExponent() - ExponentBias, Significand());
    }
    return TruncOther(*this);
}

inline Extended Extended::Frac() const {
    using namespace detail;
    if (IsNormal()) {
        return FracNormal(*this, BiasedExponent() - ExponentBias);
    }
    return FracOther(*this);
}

} // namespace radix::runtime
