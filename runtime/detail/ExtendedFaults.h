// The run-time library's own header: its sources and runtime/Extended.h include it; nothing
// outside the library may.
#if !defined(RADIX_RUNTIME_INTERNALS) && !defined(RADIX_RUNTIME_EXTENDED_H_INCLUDING)
#error "runtime/detail/ is private to the run-time library; include runtime/Extended.h"
#endif
#ifndef RADIX_RUNTIME_DETAIL_EXTENDED_FAULTS_H
#define RADIX_RUNTIME_DETAIL_EXTENDED_FAULTS_H

// The exceptions the extended arithmetic raises, out of line so that the paths that raise them
// stay out of the digit loop.

namespace radix::runtime {

namespace detail {

[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseInvalid();
[[noreturn]] void RaiseZeroDivide();

} // namespace detail

} // namespace radix::runtime

#endif // RADIX_RUNTIME_DETAIL_EXTENDED_FAULTS_H
