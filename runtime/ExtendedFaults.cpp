/*
 * Each function throws one exception type and, under compilers that define __GNUC__, is marked
 * cold and kept from being inlined into its callers.
 */
#include "runtime/detail/ExtendedFaults.h"

#include "runtime/Exceptions.h"

namespace radix::runtime {

namespace detail {

#if defined(__GNUC__)
#define RADIX_COLD __attribute__((cold, noinline))
#else
#define RADIX_COLD
#endif

[[noreturn]] RADIX_COLD void RaiseOverflow() {
    throw EOverflow();
}

[[noreturn]] RADIX_COLD void RaiseInvalid() {
    throw EInvalidOp();
}

[[noreturn]] RADIX_COLD void RaiseZeroDivide() {
    throw EZeroDivide();
}

} // namespace detail

} // namespace radix::runtime
