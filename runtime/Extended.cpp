#include "runtime/Extended.h"

#include "runtime/detail/ExtendedFaults.h"
#include "runtime/detail/ExtendedFormat.h"
#include "runtime/detail/ExtendedRounding.h"
#include "runtime/detail/WideUnsigned.h"

#include <bit>

namespace radix::runtime {

// Each operation unpacks its operands, settles the special encodings (zeros, infinities, NaNs and
// the encodings the floating-point unit refuses), forms the exact result or a 128-bit
// approximation of it with a sticky bit, and hands that to RoundAndPack, the one place where
// results are rounded and encoded.

namespace {

using namespace detail;

enum class Kind { Zero, Finite, Infinity, QuietNaN, SignalingNaN, Unsupported };

// An operand taken apart. For a finite value the significand is normalised (top bit set) and the
// value is significand * 2^(exponent - 63); denormals get an exponent below the encodable range.
struct Unpacked {
    Kind kind;
    bool negative;
    std::int32_t exponent;
    std::uint64_t significand;
};

Unpacked Unpack(Extended x) {
    const bool negative = x.Negative();
    const std::uint16_t biased = x.BiasedExponent();
    const std::uint64_t significand = x.Significand();
    if (biased == MaxBiasedExponent) {
        // Without the integer bit these are pseudo-infinities and pseudo-NaNs: invalid operands.
        if ((significand & IntegerBit) == 0) {
            return {Kind::Unsupported, negative, 0, significand};
        }
        if ((significand & FractionBits) == 0) {
            return {Kind::Infinity, negative, 0, significand};
        }
        return {(significand & QuietBit) != 0 ? Kind::QuietNaN : Kind::SignalingNaN, negative, 0,
                significand};
    }
    if (biased == 0) {
        if (significand == 0) {
            return {Kind::Zero, negative, 0, 0};
        }
        // Denormals, and pseudo-denormals (integer bit set), which the unit accepts, share the
        // exponent of the smallest normal number.
        const int shift = std::countl_zero(significand);
        return {Kind::Finite, negative, 1 - ExponentBias - shift, significand << shift};
    }
    if ((significand & IntegerBit) == 0) {
        return {Kind::Unsupported, negative, 0, significand}; // unnormal
    }
    return {Kind::Finite, negative, biased - ExponentBias, significand};
}

Extended Infinity(bool negative) {
    return Extended::FromBits(negative, MaxBiasedExponent, IntegerBit);
}

Extended Zero(bool negative) {
    return Extended::FromBits(negative, 0, 0);
}

// NaNs and refused encodings among two operands. Returns true with the result in result when the
// operation is settled. A refused encoding or a signaling NaN is an invalid operation; of two
// quiet NaNs the one with the larger significand wins, the positive one on a tie.
bool SettleNaNs(const Unpacked& a, const Unpacked& b, Extended aBits, Extended bBits,
                Extended& result) {
    if (a.kind == Kind::Unsupported || b.kind == Kind::Unsupported ||
        a.kind == Kind::SignalingNaN || b.kind == Kind::SignalingNaN) {
        RaiseInvalid();
    }
    const bool aNaN = a.kind == Kind::QuietNaN;
    const bool bNaN = b.kind == Kind::QuietNaN;
    if (!aNaN && !bNaN) {
        return false;
    }
    if (aNaN && bNaN) {
        if (a.significand != b.significand) {
            result = a.significand > b.significand ? aBits : bBits;
        } else {
            result = a.negative ? bBits : aBits;
        }
    } else {
        result = aNaN ? aBits : bBits;
    }
    return true;
}

// a + b for finite nonzero operands (b already carries the sign it takes in the sum).
Extended AddFinite(Unpacked a, Unpacked b) {
    if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) {
        const Unpacked larger = b;
        b = a;
        a = larger;
    }
    std::uint64_t high = a.significand, low = 0;
    std::uint64_t otherHigh = b.significand, otherLow = 0;
    ShiftRightSticky(otherHigh, otherLow, a.exponent - b.exponent);
    std::int32_t exponent = a.exponent;
    if (a.negative == b.negative) {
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
        return RoundAndPack(a.negative, exponent, high, low);
    }
    const std::uint64_t borrow = low < otherLow ? 1u : 0u;
    low -= otherLow;
    high -= otherHigh + borrow;
    if (high == 0 && low == 0) {
        return Zero(false); // exact cancellation gives +0 when rounding to nearest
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
    return RoundAndPack(a.negative, exponent, high, low);
}

// The quotient of two finite nonzero values with normalised significands a and b whose unbiased
// exponents differ by exponentDifference.
Extended DivideFinite(bool negative, std::int32_t exponentDifference, std::uint64_t a,
                      std::uint64_t b) {
    // The quotient of the significands lies in (1/2, 2); scale the dividend so that it fits 64
    // bits with its top bit set.
    std::int32_t exponent = exponentDifference;
    std::uint64_t dividendHigh = a, dividendLow = 0;
    if (a >= b) {
        dividendLow = dividendHigh << 63;
        dividendHigh >>= 1;
    } else {
        --exponent;
    }
    std::uint64_t remainder;
    const std::uint64_t quotient = wide::DivideFull(dividendHigh, dividendLow, b, remainder);
    // The remainder against half the divisor gives the rounding bit and the sticky bit.
    std::uint64_t low = 0;
    if (remainder != 0) {
        const std::uint64_t rest = b - remainder;
        low = remainder > rest ? IntegerBit | 1u : remainder == rest ? IntegerBit : 1u;
    }
    return RoundAndPack(negative, exponent, quotient, low);
}

Extended Add(Extended aBits, Extended bBits, bool negateB) {
    Unpacked a = Unpack(aBits);
    Unpacked b = Unpack(bBits);
    Extended result;
    if (SettleNaNs(a, b, aBits, bBits, result)) {
        return result;
    }
    b.negative = b.negative != negateB;
    if (a.kind == Kind::Infinity || b.kind == Kind::Infinity) {
        if (a.kind == Kind::Infinity && b.kind == Kind::Infinity && a.negative != b.negative) {
            RaiseInvalid();
        }
        return Infinity(a.kind == Kind::Infinity ? a.negative : b.negative);
    }
    if (a.kind == Kind::Zero && b.kind == Kind::Zero) {
        return Zero(a.negative && b.negative);
    }
    if (a.kind == Kind::Zero) {
        return RoundAndPack(b.negative, b.exponent, b.significand, 0);
    }
    if (b.kind == Kind::Zero) {
        return RoundAndPack(a.negative, a.exponent, a.significand, 0);
    }
    return AddFinite(a, b);
}

} // namespace

namespace detail {

std::int64_t TruncOther(Extended value) {
    const Unpacked x = Unpack(value);
    if (x.kind == Kind::Zero) {
        return 0;
    }
    if (x.kind != Kind::Finite) {
        RaiseInvalid();
    }
    return TruncFinite(x.negative, x.exponent, x.significand);
}

Extended FracOther(Extended value) {
    const Unpacked x = Unpack(value);
    switch (x.kind) {
    case Kind::Zero:
        return Zero(false); // x - x is +0 when rounding toward zero
    case Kind::QuietNaN:
        return value;
    case Kind::Finite:
        // A denormal or pseudo-denormal lies below 1: it is its own fractional part, encoded
        // anew.
        return RoundAndPack(x.negative, x.exponent, x.significand, 0);
    default:
        RaiseInvalid(); // infinities have no fractional part
    }
}

Extended MultiplyOther(Extended aBits, Extended bBits) {
    const Unpacked a = Unpack(aBits);
    const Unpacked b = Unpack(bBits);
    Extended result;
    if (SettleNaNs(a, b, aBits, bBits, result)) {
        return result;
    }
    const bool negative = a.negative != b.negative;
    if (a.kind == Kind::Infinity || b.kind == Kind::Infinity) {
        if (a.kind == Kind::Zero || b.kind == Kind::Zero) {
            RaiseInvalid();
        }
        return Infinity(negative);
    }
    if (a.kind == Kind::Zero || b.kind == Kind::Zero) {
        return Zero(negative);
    }
    return MultiplyFinite(negative, a.exponent + b.exponent, a.significand, b.significand);
}

} // namespace detail

Extended Extended::FromInt64(std::int64_t value) {
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return PackExact(negative, 63, magnitude);
}

Extended operator+(Extended a, Extended b) {
    return Add(a, b, false);
}

Extended operator-(Extended a, Extended b) {
    return Add(a, b, true);
}

Extended operator/(Extended aBits, Extended bBits) {
    const Unpacked a = Unpack(aBits);
    const Unpacked b = Unpack(bBits);
    Extended result;
    if (SettleNaNs(a, b, aBits, bBits, result)) {
        return result;
    }
    const bool negative = a.negative != b.negative;
    if (a.kind == Kind::Infinity) {
        if (b.kind == Kind::Infinity) {
            RaiseInvalid();
        }
        return Infinity(negative);
    }
    if (b.kind == Kind::Infinity) {
        return Zero(negative);
    }
    if (b.kind == Kind::Zero) {
        if (a.kind == Kind::Zero) {
            RaiseInvalid();
        }
        RaiseZeroDivide();
    }
    if (a.kind == Kind::Zero) {
        return Zero(negative);
    }
    return DivideFinite(negative, a.exponent - b.exponent, a.significand, b.significand);
}

} // namespace radix::runtime
