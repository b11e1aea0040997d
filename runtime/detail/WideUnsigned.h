// The run-time library's own header: its sources and runtime/Extended.h include it; nothing
// outside the library may.
#if !defined(RADIX_RUNTIME_INTERNALS) && !defined(RADIX_RUNTIME_EXTENDED_H_INCLUDING)
#error "runtime/detail/ is private to the run-time library; include runtime/Extended.h"
#endif
#ifndef RADIX_RUNTIME_DETAIL_WIDE_UNSIGNED_H
#define RADIX_RUNTIME_DETAIL_WIDE_UNSIGNED_H

#include <cstdint>

namespace radix::runtime {

// Unsigned 128-bit helpers for the extended arithmetic. Where the compiler has a native 128-bit
// type the products and quotients use it; elsewhere (32-bit targets) they are built from 32-bit
// halves with the same results. RADIX_PORTABLE_WIDE selects the second way anywhere, for its test.
namespace wide {

#if defined(__SIZEOF_INT128__) && !defined(RADIX_PORTABLE_WIDE)
// __extension__, which keeps -Wpedantic quiet about __int128, takes a declaration, not an alias.
__extension__ typedef unsigned __int128 Native128; // NOLINT(modernize-use-using)
#endif

// The 128-bit product of a and b: the high half is returned, the low half stored in low.
inline std::uint64_t MultiplyFull(std::uint64_t a, std::uint64_t b, std::uint64_t& low) {
#if defined(__SIZEOF_INT128__) && !defined(RADIX_PORTABLE_WIDE)
    const Native128 product = static_cast<Native128>(a) * b;
    low = static_cast<std::uint64_t>(product);
    return static_cast<std::uint64_t>(product >> 64);
#else
    const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highHigh = aHigh * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFFu) + (lowHigh & 0xFFFFFFFFu);
    low = (middle << 32) | (lowLow & 0xFFFFFFFFu);
    return highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32);
#endif
}

// The quotient of high:low by divisor, which must exceed high (so the quotient fits 64 bits);
// the remainder is stored in remainder.
inline std::uint64_t DivideFull(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                std::uint64_t& remainder) {
#if defined(__SIZEOF_INT128__) && !defined(RADIX_PORTABLE_WIDE)
    const Native128 dividend = (static_cast<Native128>(high) << 64) | low;
    const std::uint64_t quotient = static_cast<std::uint64_t>(dividend / divisor);
    remainder = static_cast<std::uint64_t>(dividend - static_cast<Native128>(quotient) * divisor);
    return quotient;
#else
    // Long division one bit at a time: simple, exact, and only used where no native type exists.
    std::uint64_t rest = high;
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const bool carry = (rest >> 63) != 0;
        rest = (rest << 1) | ((low >> bit) & 1u);
        quotient <<= 1;
        if (carry || rest >= divisor) {
            rest -= divisor;
            quotient |= 1u;
        }
    }
    remainder = rest;
    return quotient;
#endif
}

} // namespace wide

} // namespace radix::runtime

#endif // RADIX_RUNTIME_DETAIL_WIDE_UNSIGNED_H
