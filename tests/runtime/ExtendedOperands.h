#pragma once

// Random operands for comparing the extended arithmetic with an oracle. Each draw picks one of
// several shapes so that the rare paths (halfway cases, denormal results, overflow, the special
// encodings) come up often, not once in 2^64.

#include "runtime/Extended.h"

#include <cstdint>
#include <random>

namespace radix::runtime {

struct OperandPair {
    Extended A;
    Extended B;
};

class OperandSource {
public:
    static constexpr std::uint64_t IntegerBit = 0x8000000000000000u;
    static constexpr int Bias = 16383;
    static constexpr int MaxFinite = 0x7FFE;

    explicit OperandSource(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Bits() { return random_(); }
    std::int64_t Below(std::int64_t n) {
        return static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(n));
    }
    int Between(int low, int high) { return low + static_cast<int>(Below(high - low + 1)); }
    bool Coin() { return (Bits() & 1u) != 0; }

    // A significand with its integer bit, often with long runs of ones or zeros.
    std::uint64_t Significand() {
        const int shift = Between(0, 63);
        switch (Below(8)) {
        case 0:
            return ~std::uint64_t{0};
        case 1:
            return IntegerBit;
        case 2:
            return IntegerBit | (Bits() >> shift);
        case 3:
            return ~std::uint64_t{0} << shift;
        case 4:
            return IntegerBit | (std::uint64_t{1} << shift);
        default:
            return IntegerBit | Bits();
        }
    }

    Extended Normal(int biasedExponent) {
        return Extended::FromBits(Coin(), static_cast<std::uint16_t>(biasedExponent),
                                  Significand());
    }

    Extended Denormal() {
        return Extended::FromBits(Coin(), 0, (Significand() & ~IntegerBit) >> Between(0, 63));
    }

    // Zeros, infinities, NaNs, the largest and smallest values, and the refused encodings
    // (unnormals, pseudo-infinities, pseudo-NaNs) and the accepted pseudo-denormals.
    Extended Special() {
        const bool negative = Coin();
        switch (Below(12)) {
        case 0:
            return Extended::FromBits(negative, 0, 0);
        case 1:
            return Extended::FromBits(negative, 0x7FFF, IntegerBit);
        case 2:
            return Extended::FromBits(
                negative, 0x7FFF, IntegerBit | 0x4000000000000000u | (Bits() >> Between(2, 63)));
        case 3:
            return Extended::FromBits(negative, 0x7FFF,
                                      IntegerBit | (Bits() >> Between(2, 63)) | 1u);
        case 4:
            return Extended::FromBits(negative, MaxFinite, ~std::uint64_t{0});
        case 5:
            return Extended::FromBits(negative, 1, IntegerBit);
        case 6:
            return Extended::FromBits(negative, 0, 1);
        case 7:
            return Extended::FromBits(negative, 0, IntegerBit | Bits());
        case 8:
            return Extended::FromBits(negative, static_cast<std::uint16_t>(Between(1, MaxFinite)),
                                      Bits() >> 1);
        case 9:
            return Extended::FromBits(negative, 0x7FFF, Bits() >> 1);
        case 10:
            return Extended::FromBits(negative, 0x7FFF, 0x4000000000000000u);
        default:
            return Extended::FromBits(negative, 0x7FFF,
                                      IntegerBit | 0x4000000000000000u); // the default NaN
        }
    }

    // Any value, by shape.
    Extended Any() {
        switch (Below(10)) {
        case 0:
            return Special();
        case 1:
            return Denormal();
        case 2:
            return Extended::FromBits(Coin(), static_cast<std::uint16_t>(Bits() & 0x7FFFu), Bits());
        case 3:
            return Normal(Between(1, 80));
        case 4:
            return Normal(Between(MaxFinite - 80, MaxFinite));
        default:
            return Normal(Between(1, MaxFinite));
        }
    }

    // A normal value with the given exponent, or a denormal when it lies below the range.
    Extended Scaled(int biasedExponent) {
        if (biasedExponent >= 1) {
            return Normal(biasedExponent > MaxFinite ? MaxFinite : biasedExponent);
        }
        return Denormal();
    }

    OperandPair AdditionPair() {
        switch (Below(8)) {
        case 0:
            return {Any(), Any()};
        case 1:
            return {Denormal(), Coin() ? Denormal() : Normal(Between(1, 3))};
        case 2:
        case 3:
            return HalfwaySum();
        default: {
            // Exponents close enough for the operands to overlap or just touch.
            const int exponent = ExponentAnywhere();
            const int apart = Between(0, 70);
            return {Scaled(exponent), Scaled(exponent - apart)};
        }
        }
    }

    OperandPair MultiplicationPair() {
        switch (Below(8)) {
        case 0:
            return {Any(), Any()};
        case 1:
        case 2:
            return HalfwayProduct();
        case 3:
            return {Extended::FromInt64(Below(17)), Any()};
        case 4:
            return {Denormal(), PowerOfTwo(Bias - Between(0, 70))};
        default: {
            // The product's exponent lands anywhere, often near the overflow or underflow edge.
            const int result = ExponentAnywhere();
            const int a = Between(1, MaxFinite);
            return {Normal(a), Scaled(result - a + Bias)};
        }
        }
    }

    OperandPair DivisionPair() {
        switch (Below(8)) {
        case 0:
            return {Any(), Any()};
        case 1:
            return {Any(), Extended::FromInt64(Below(17))};
        case 2:
            return {Denormal(), Extended::FromInt64(2 + Below(15))};
        case 3: {
            // An exact quotient that is a halfway case once denormalised.
            const Extended divisor = Extended::FromInt64(1 + Below(16));
            return {ExactMultiple(divisor), divisor};
        }
        default: {
            const int result = ExponentAnywhere();
            const int b = Between(1, MaxFinite);
            return {Scaled(result + b - Bias), Normal(b)};
        }
        }
    }

    std::int64_t Integer() {
        const std::uint64_t bits = Bits() >> Between(0, 63);
        switch (Below(4)) {
        case 0:
            return static_cast<std::int64_t>(bits);
        case 1:
            return static_cast<std::int64_t>(0u - bits);
        case 2:
            return Below(33) - 16;
        default:
            return static_cast<std::int64_t>(Significand());
        }
    }

    // Values around the integer range's edges, small and large fractions.
    Extended TruncationOperand() {
        switch (Below(6)) {
        case 0:
            return Any();
        case 1:
            return Normal(Between(Bias + 60, Bias + 66));
        case 2:
            return Extended::FromBits(Coin(), static_cast<std::uint16_t>(Bias + 63),
                                      IntegerBit | static_cast<std::uint64_t>(Below(2)));
        default:
            return Normal(Between(Bias - 70, Bias + 66));
        }
    }

    // A value from 0 up to below 1, as the digit loop meets it.
    Extended Fraction() {
        return Extended::FromBits(false, static_cast<std::uint16_t>(Between(Bias - 70, Bias - 1)),
                                  Significand());
    }

private:
    // A biased exponent near an edge of the range half the time, anywhere otherwise.
    int ExponentAnywhere() {
        switch (Below(4)) {
        case 0:
            return Between(-70, 70);
        case 1:
            return Between(MaxFinite - 3, MaxFinite + 1);
        default:
            return Between(1, MaxFinite);
        }
    }

    Extended PowerOfTwo(int biasedExponent) {
        return Extended::FromBits(Coin(), static_cast<std::uint16_t>(biasedExponent), IntegerBit);
    }

    // b sits exactly half a unit of a's last place off a multiple of that unit.
    OperandPair HalfwaySum() {
        const int exponent = Between(2, MaxFinite);
        const int apart = Between(1, 64);
        std::uint64_t low = apart == 64 ? 0 : (Bits() | IntegerBit) & (~std::uint64_t{0} << apart);
        low |= std::uint64_t{1} << (apart - 1);
        const Extended a = Normal(exponent);
        const int exponentB = exponent - apart;
        const Extended b = exponentB >= 1
                               ? Extended::FromBits(Coin(), static_cast<std::uint16_t>(exponentB),
                                                    low | IntegerBit)
                               : Denormal();
        return {a, b};
    }

    // A small odd factor c times a significand chosen so that c * s ends in binary 1 followed by
    // zeros just below the 64 kept bits: a halfway product about half the time.
    OperandPair HalfwayProduct() {
        const int length = Between(2, 20);
        const std::uint64_t c = (std::uint64_t{1} << (length - 1)) |
                                (Bits() & ((std::uint64_t{1} << (length - 1)) - 1)) | 1u;
        const int dropped = length - static_cast<int>(Below(2));
        std::uint64_t inverse = c; // Newton's iteration for c^-1 modulo 2^64
        for (int i = 0; i < 6; ++i) {
            inverse *= 2 - c * inverse;
        }
        const std::uint64_t mask = (std::uint64_t{1} << dropped) - 1;
        const std::uint64_t lowBits = (inverse * (std::uint64_t{1} << (dropped - 1))) & mask;
        const std::uint64_t s = ((Bits() | IntegerBit) & ~mask) | lowBits;
        const int exponentA = ExponentAnywhere();
        const int exponentB = Between(Bias - 40, Bias + 40);
        const Extended a =
            exponentA >= 1 && exponentA <= MaxFinite
                ? Extended::FromBits(Coin(), static_cast<std::uint16_t>(exponentA), s)
                : Extended::FromBits(Coin(), 0, s >> Between(1, 63));
        const Extended b =
            Extended::FromBits(Coin(), static_cast<std::uint16_t>(exponentB), c << (64 - length));
        return {a, b};
    }

    // divisor times a random small value, so the quotient is exact or just below the denormal
    // grid.
    Extended ExactMultiple(Extended divisor) {
        const Extended small = Extended::FromBits(Coin(), 0, Bits() >> Between(1, 63));
        return small * divisor;
    }

    std::mt19937_64 random_;
};

} // namespace radix::runtime
