#include "runtime/Extended.h"

#include "runtime/detail/ExtendedFaults.h"
#include "runtime/detail/ExtendedFormat.h"
#include "runtime/detail/ExtendedRounding.h"
#include "runtime/detail/WideUnsigned.h"

#include <bit>
#include <optional>

namespace radix::runtime {

// Each operation unpacks its operands, settles the special encodings (zeros, infinities, NaNs and
// the encodings the floating-point unit refuses), forms the exact result or a 128-bit
// approximation of it with a sticky bit, and hands that to RoundAndPack, the one place where
// results are rounded and encoded.

namespace {

using namespace detail;

enum class ValueKind { Zero, Finite, Infinity, QuietNaN, SignalingNaN, Unsupported };

// An operand taken apart. For a finite value the significand is normalised (top bit set) and the
// value is significand * 2^(exponent - 63); denormals get an exponent below the encodable range.
struct Unpacked {
    ValueKind Kind;
    bool Negative;
    std::int32_t Exponent;
    std::uint64_t Significand;
};

Unpacked Unpack(Extended x) {
    const bool negative = x.Negative();
    const std::uint16_t biased = x.BiasedExponent();
    const std::uint64_t significand = x.Significand();
    if (biased == MaxBiasedExponent) {
        // Without the integer bit these are pseudo-infinities and pseudo-NaNs: invalid operands.
        if ((significand & IntegerBit) == 0) {
            return {ValueKind::Unsupported, negative, 0, significand};
        }
        if ((significand & FractionBits) == 0) {
            return {ValueKind::Infinity, negative, 0, significand};
        }
        return {(significand & QuietBit) != 0 ? ValueKind::QuietNaN : ValueKind::SignalingNaN,
                negative, 0, significand};
    }
    if (biased == 0) {
        if (significand == 0) {
            return {ValueKind::Zero, negative, 0, 0};
        }
        // Denormals, and pseudo-denormals (integer bit set), which the unit accepts, share the
        // exponent of the smallest normal number.
        const int shift = std::countl_zero(significand);
        return {ValueKind::Finite, negative, 1 - ExponentBias - shift, significand << shift};
    }
    if ((significand & IntegerBit) == 0) {
        return {ValueKind::Unsupported, negative, 0, significand}; // unnormal
    }
    return {ValueKind::Finite, negative, biased - ExponentBias, significand};
}

Extended Infinity(bool negative) {
    return Extended::FromBits(negative, MaxBiasedExponent, IntegerBit);
}

Extended Zero(bool negative) {
    return Extended::FromBits(negative, 0, 0);
}

// NaNs and refused encodings among two operands: the result when they settle the operation. A
// refused encoding or a signaling NaN is an invalid operation; of two quiet NaNs the one with the
// larger significand wins, the positive one on a tie.
std::optional<Extended> SettleNaNs(const Unpacked& a, const Unpacked& b, Extended aBits,
                                   Extended bBits) {
    if (a.Kind == ValueKind::Unsupported || b.Kind == ValueKind::Unsupported ||
        a.Kind == ValueKind::SignalingNaN || b.Kind == ValueKind::SignalingNaN) {
        RaiseInvalid();
    }
    const bool aNaN = a.Kind == ValueKind::QuietNaN;
    const bool bNaN = b.Kind == ValueKind::QuietNaN;
    if (!aNaN && !bNaN) {
        return std::nullopt;
    }
    if (aNaN && bNaN) {
        if (a.Significand != b.Significand) {
            return a.Significand > b.Significand ? aBits : bBits;
        }
        return a.Negative ? bBits : aBits;
    }
    return aNaN ? aBits : bBits;
}

// The opening of every operation on two operands: both taken apart, and the result when NaNs or
// refused encodings already settle it.
struct Operands {
    Unpacked A;
    Unpacked B;
    std::optional<Extended> Settled;
};

Operands UnpackOperands(Extended aBits, Extended bBits) {
    const Unpacked a = Unpack(aBits);
    const Unpacked b = Unpack(bBits);
    return {a, b, SettleNaNs(a, b, aBits, bBits)};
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

Extended AddAny(Extended aBits, Extended bBits, bool negateB) {
    auto [a, b, settled] = UnpackOperands(aBits, bBits);
    if (settled) {
        return *settled;
    }
    b.Negative = b.Negative != negateB;
    if (a.Kind == ValueKind::Infinity || b.Kind == ValueKind::Infinity) {
        if (a.Kind == ValueKind::Infinity && b.Kind == ValueKind::Infinity &&
            a.Negative != b.Negative) {
            RaiseInvalid();
        }
        return Infinity(a.Kind == ValueKind::Infinity ? a.Negative : b.Negative);
    }
    if (a.Kind == ValueKind::Zero && b.Kind == ValueKind::Zero) {
        return Zero(a.Negative && b.Negative);
    }
    if (a.Kind == ValueKind::Zero) {
        return RoundAndPack(b.Negative, b.Exponent, b.Significand, 0);
    }
    if (b.Kind == ValueKind::Zero) {
        return RoundAndPack(a.Negative, a.Exponent, a.Significand, 0);
    }
    return AddFinite({a.Negative, a.Exponent, a.Significand},
                     {b.Negative, b.Exponent, b.Significand});
}

} // namespace

namespace detail {

Extended AddOther(Extended a, Extended b) {
    return AddAny(a, b, false);
}

Extended SubtractOther(Extended a, Extended b) {
    return AddAny(a, b, true);
}

std::int64_t TruncOther(Extended value) {
    const Unpacked x = Unpack(value);
    if (x.Kind == ValueKind::Zero) {
        return 0;
    }
    if (x.Kind != ValueKind::Finite) {
        RaiseInvalid();
    }
    return TruncFinite(x.Negative, x.Exponent, x.Significand);
}

Extended FracOther(Extended value) {
    const Unpacked x = Unpack(value);
    switch (x.Kind) {
    case ValueKind::Zero:
        return Zero(false); // x - x is +0 when rounding toward zero
    case ValueKind::QuietNaN:
        return value;
    case ValueKind::Finite:
        // A denormal or pseudo-denormal lies below 1: it is its own fractional part, encoded
        // anew.
        return RoundAndPack(x.Negative, x.Exponent, x.Significand, 0);
    default:
        RaiseInvalid(); // infinities have no fractional part
    }
}

Extended MultiplyOther(Extended aBits, Extended bBits) {
    const auto [a, b, settled] = UnpackOperands(aBits, bBits);
    if (settled) {
        return *settled;
    }
    const bool negative = a.Negative != b.Negative;
    if (a.Kind == ValueKind::Infinity || b.Kind == ValueKind::Infinity) {
        if (a.Kind == ValueKind::Zero || b.Kind == ValueKind::Zero) {
            RaiseInvalid();
        }
        return Infinity(negative);
    }
    if (a.Kind == ValueKind::Zero || b.Kind == ValueKind::Zero) {
        return Zero(negative);
    }
    return MultiplyFinite(negative, a.Exponent + b.Exponent, a.Significand, b.Significand);
}

} // namespace detail

Extended Extended::FromInt64(std::int64_t value) {
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return PackExact(negative, 63, magnitude);
}

Extended operator/(Extended aBits, Extended bBits) {
    const auto [a, b, settled] = UnpackOperands(aBits, bBits);
    if (settled) {
        return *settled;
    }
    const bool negative = a.Negative != b.Negative;
    if (a.Kind == ValueKind::Infinity) {
        if (b.Kind == ValueKind::Infinity) {
            RaiseInvalid();
        }
        return Infinity(negative);
    }
    if (b.Kind == ValueKind::Infinity) {
        return Zero(negative);
    }
    if (b.Kind == ValueKind::Zero) {
        if (a.Kind == ValueKind::Zero) {
            RaiseInvalid();
        }
        RaiseZeroDivide();
    }
    if (a.Kind == ValueKind::Zero) {
        return Zero(negative);
    }
    return DivideFinite(negative, a.Exponent - b.Exponent, a.Significand, b.Significand);
}

} // namespace radix::runtime
