// The run-time library's own header: its sources and runtime/Extended.h include it; nothing
// outside the library may.
#if !defined(RADIX_RUNTIME_INTERNALS) && !defined(RADIX_RUNTIME_EXTENDED_H_INCLUDING)
#error "runtime/detail/ is private to the run-time library; include runtime/Extended.h"
#endif
#ifndef RADIX_RUNTIME_DETAIL_EXTENDED_ROUNDING_H
#define RADIX_RUNTIME_DETAIL_EXTENDED_ROUNDING_H

#include "runtime/detail/ExtendedFaults.h"
#include "runtime/detail/ExtendedFormat.h"

#include <bit>
#include <cstdint>

namespace radix::runtime {

// The one rounding routine of the extended arithmetic: every operation hands its exact result, or
// a 128-bit approximation of it with a sticky bit, to RoundAndPack.
namespace detail {

// Shifts high:low right by count bits, folding every bit shifted out into the lowest bit.
inline void ShiftRightSticky(std::uint64_t& high, std::uint64_t& low, std::int32_t count) {
    if (count <= 0) {
        return;
    }
    if (count >= 128) {
        low = (high | low) != 0 ? 1u : 0u;
        high = 0;
        return;
    }
    if (count >= 64) {
        const int bits = count - 64;
        const std::uint64_t lost = bits == 0 ? low : (low | (high << (64 - bits)));
        low = (bits == 0 ? high : high >> bits) | (lost != 0 ? 1u : 0u);
        high = 0;
        return;
    }
    const std::uint64_t lost = low << (64 - count);
    low = (low >> count) | (high << (64 - count)) | (lost != 0 ? 1u : 0u);
    high >>= count;
}

// The value is (high + low / 2^64) * 2^(exponent - 63) with the top bit of high set; any nonzero
// bit below low must already be folded into low's lowest bit. Rounds once to nearest with ties to
// even on the 64-bit significand, denormalising first when the value lies below the normal range
// (gradual underflow); raises EOverflow when the rounded value lies beyond the largest finite
// number.
inline Encoding RoundAndPack(bool negative, std::int32_t exponent, std::uint64_t high,
                             std::uint64_t low) {
    std::int32_t biased = exponent + ExponentBias;
    if (biased < 1) [[unlikely]] {
        ShiftRightSticky(high, low, 1 - biased);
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
    if (biased >= MaxBiasedExponent) [[unlikely]] {
        RaiseOverflow();
    }
    return Encode(negative, static_cast<std::uint16_t>(biased), high);
}

// An exact value: significand * 2^(exponent - 63), the significand not necessarily normalised.
inline Encoding PackExact(bool negative, std::int32_t exponent, std::uint64_t significand) {
    if (significand == 0) {
        return Encode(negative, 0, 0);
    }
    const int shift = std::countl_zero(significand);
    return RoundAndPack(negative, exponent - shift, significand << shift, 0);
}

} // namespace detail

} // namespace radix::runtime

#endif // RADIX_RUNTIME_DETAIL_EXTENDED_ROUNDING_H
