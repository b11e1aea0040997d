#pragma once

#include <cstdint>

// The 80-bit extended format in software: sign, 15-bit biased exponent (bias 16383) and a 64-bit
// significand whose top bit is the explicit integer bit. Every operation rounds once, to nearest
// with ties to even, on the full 64-bit significand, with gradual underflow. Division by zero,
// overflow and invalid operations throw EZeroDivide, EOverflow and EInvalidOp; underflow,
// denormal operands and inexact results pass silently. No operation uses the FPU or long double,
// so the results are the same with every compiler, flag and processor.
class Extended {
public:
    constexpr Extended() = default; // +0

    static constexpr Extended FromBits(bool negative, std::uint16_t biasedExponent,
                                       std::uint64_t significand) {
        return Extended(
            static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | (biasedExponent & 0x7FFFu)),
            significand);
    }
    static Extended FromInt64(std::int64_t value); // exact

    bool Negative() const { return (signExponent_ & 0x8000u) != 0; }
    std::uint16_t BiasedExponent() const { return signExponent_ & 0x7FFFu; }
    std::uint64_t Significand() const { return significand_; }

    bool IsZero() const { return BiasedExponent() == 0 && significand_ == 0; } // +0 and -0
    std::int64_t Trunc() const; // toward zero; EInvalidOp when out of the signed 64-bit range
    Extended Frac() const;      // the value minus its truncation, exact, with the value's sign

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);

    // Bitwise identity of the 80-bit encodings (so +0 and -0 differ).
    friend constexpr bool SameBits(Extended a, Extended b) {
        return a.signExponent_ == b.signExponent_ && a.significand_ == b.significand_;
    }

private:
    constexpr Extended(std::uint16_t signExponent, std::uint64_t significand)
        : signExponent_(signExponent), significand_(significand) {}

    std::uint16_t signExponent_ = 0;
    std::uint64_t significand_ = 0;
};

// The rounding step and the digit loop's common case, inline.
#include "ExtendedInline.h"
