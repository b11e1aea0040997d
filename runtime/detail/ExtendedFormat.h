// The run-time library's own header: its sources and runtime/Extended.h include it; nothing
// outside the library may.
#if !defined(RADIX_RUNTIME_INTERNALS) && !defined(RADIX_RUNTIME_EXTENDED_H_INCLUDING)
#error "runtime/detail/ is private to the run-time library; include runtime/Extended.h"
#endif
#ifndef RADIX_RUNTIME_DETAIL_EXTENDED_FORMAT_H
#define RADIX_RUNTIME_DETAIL_EXTENDED_FORMAT_H

#include <cstdint>

namespace radix::runtime {

// The fields of the 80-bit extended encoding: sign, 15-bit biased exponent and a 64-bit
// significand whose top bit is the explicit integer bit.
namespace detail {

constexpr std::int32_t ExponentBias = 16383;
constexpr std::uint16_t MaxBiasedExponent = 0x7FFF;
constexpr std::uint64_t IntegerBit = 0x8000000000000000u;
constexpr std::uint64_t QuietBit = 0x4000000000000000u;
constexpr std::uint64_t FractionBits = 0x7FFFFFFFFFFFFFFFu;

// One encoding as stored: the sign bit above the biased exponent, and the significand.
struct Encoding {
    std::uint16_t SignExponent = 0;
    std::uint64_t Significand = 0;
};

constexpr Encoding Encode(bool negative, std::uint16_t biasedExponent, std::uint64_t significand) {
    return {static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | (biasedExponent & 0x7FFFu)),
            significand};
}

} // namespace detail

} // namespace radix::runtime

#endif // RADIX_RUNTIME_DETAIL_EXTENDED_FORMAT_H
