#pragma once

// The exact conversion's own header: its sources and its white-box tests include it.
#if !defined(RADIX_EXACT_INTERNALS)
#error "exact/detail/ is private to the exact conversion; include exact/Working.h"
#endif

#include "runtime/Extended.h"

#include <string>

namespace radix::exact::detail {

// The decimal digits after the comma of a finite 80-bit value from 0 to below 1, exactly: it is a
// binary fraction, so its decimal expansion ends ("" for zero; at most 16,445 digits).
std::string ExactDecimalFraction(runtime::Extended value);

} // namespace radix::exact::detail
